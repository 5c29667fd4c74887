// Plays a TimelineAsset on its object by scaled (or unscaled) frame time. At its end the
// director holds the last moment, loops, or stops, as its wrap mode says.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Timeline.h"
#include "engine/core/Component.h"

namespace engine {

enum class DirectorWrapMode { Hold, Loop, None };
enum class DirectorUpdateMode { GameTime, UnscaledGameTime };
enum class PlayState { Paused, Playing };

class PlayableDirector : public Component {
public:
    const std::shared_ptr<const TimelineAsset>& playableAsset() const { return asset_; }
    void SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    DirectorWrapMode extrapolationMode() const { return wrap_; }
    void SetExtrapolationMode(DirectorWrapMode mode) { wrap_ = mode; }
    DirectorUpdateMode timeUpdateMode() const { return updateMode_; }
    void SetTimeUpdateMode(DirectorUpdateMode mode) { updateMode_ = mode; }

    // Builds the graph when there is none (each clip's behaviour, OnGraphStart) and plays from
    // the current time; clips under the play head start at once.
    void Play();
    void Pause();
    void Resume();
    // Stops every playing clip, ends the graph (OnGraphStop) and goes back to time 0.
    void Stop();
    PlayState state() const { return playing_ ? PlayState::Playing : PlayState::Paused; }
    double time() const { return time_; }
    void SetTime(double seconds);
    double duration() const { return asset_ ? asset_->duration() : 0.0; }

    // Moves the play head on by `seconds` (the frame does this while playing).
    void Advance(double seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Live {
        const TimelineClip* clip;
        std::unique_ptr<PlayableBehaviour> behaviour;
        bool playing = false;
    };
    void Evaluate(double from);  // from: where the play head was before this move

    std::shared_ptr<const TimelineAsset> asset_;
    bool playOnAwake_ = true;
    DirectorWrapMode wrap_ = DirectorWrapMode::None;
    DirectorUpdateMode updateMode_ = DirectorUpdateMode::GameTime;
    double time_ = 0.0;
    bool playing_ = false;
    std::vector<Live> graph_;
};

}  // namespace engine
