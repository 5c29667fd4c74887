// Timeline layout: tracks and clips.
#include "engine/anim/Timeline.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

// Lays clips out on tracks and measures the whole timeline. Clips are checked as they are added,
// so a null asset or negative time throws before the track changes.
TimelineTrack& TimelineTrack::AddClip(double start, double duration, std::shared_ptr<const PlayableAsset> asset) {
    if (!asset) throw std::invalid_argument("timeline clip without an asset on track " + name_);
    if (start < 0.0 || duration < 0.0) throw std::invalid_argument("timeline clip with negative time on track " + name_);
    clips_.push_back({start, duration, std::move(asset)});
    return *this;
}

TimelineTrack& TimelineAsset::AddTrack(std::string name) {
    tracks_.push_back(std::make_unique<TimelineTrack>(std::move(name)));
    return *tracks_.back();
}

double TimelineAsset::duration() const {
    // The latest end on any track counts, whatever the order of adding; without clips the duration
    // is 0.
    double end = 0.0;
    for (const auto& track : tracks_)
        for (const TimelineClip& clip : track->clips()) end = std::max(end, clip.end());
    return end;
}

}  // namespace engine
