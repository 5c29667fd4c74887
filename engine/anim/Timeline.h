// A small timeline: tracks of clips laid out in time, each clip made from an asset that creates
// its runtime behaviour when the director builds its graph. The director tells a clip's
// behaviour when the clip starts playing and when it stops, as the timeline's time passes.
//   struct Chime : PlayableAsset { std::string name;
//       std::unique_ptr<PlayableBehaviour> CreatePlayable(GameObject&) const override; };
//   auto timeline = std::make_shared<TimelineAsset>();
//   timeline->AddTrack("SE").AddClip(0.5, 0.2, std::make_shared<Chime>(...));
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void OnGraphStart() {}
    virtual void OnGraphStop() {}
    virtual void OnBehaviourPlay() {}   // the clip started playing
    virtual void OnBehaviourPause() {}  // the clip stopped (its end passed, or the director stopped)
    virtual void PrepareFrame() {}      // before each frame while the clip plays
};

class PlayableAsset {
public:
    virtual ~PlayableAsset() = default;
    // The clip's behaviour for one director (on `owner`).
    virtual std::unique_ptr<PlayableBehaviour> CreatePlayable(GameObject& owner) const = 0;
};

struct TimelineClip {
    double start = 0.0;
    double duration = 0.0;
    std::shared_ptr<const PlayableAsset> asset;
    double end() const { return start + duration; }
};

class TimelineTrack {
public:
    explicit TimelineTrack(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    TimelineTrack& AddClip(double start, double duration, std::shared_ptr<const PlayableAsset> asset);
    const std::vector<TimelineClip>& clips() const { return clips_; }

private:
    std::string name_;
    std::vector<TimelineClip> clips_;
};

class TimelineAsset {
public:
    TimelineTrack& AddTrack(std::string name);
    const std::vector<std::unique_ptr<TimelineTrack>>& tracks() const { return tracks_; }
    double duration() const;  // the end of the last clip

private:
    std::vector<std::unique_ptr<TimelineTrack>> tracks_;
};

}  // namespace engine
