// The director's play head and the clip start/stop notifications.
#include "engine/anim/PlayableDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

// Moves a play head along a timeline and tells clip behaviours when they start, run and stop. Play
// builds the graph, one entry per clip; Update feeds frame time to Advance, which handles the end
// of the timeline, and Evaluate compares the head with each clip and sends the callbacks. Graph
// entries point at clips inside the asset, so Stop has to empty the graph before the asset is
// replaced.
void PlayableDirector::SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset) {
    Stop();
    asset_ = std::move(asset);
}

void PlayableDirector::OnEnable() {
    if (playOnAwake_ && asset_) Play();
}

void PlayableDirector::OnDisable() { Stop(); }

void PlayableDirector::Play() {
    if (!asset_) return;
    if (graph_.empty()) {
        for (const auto& track : asset_->tracks())
            for (const TimelineClip& clip : track->clips())
                graph_.push_back({&clip, clip.asset->CreatePlayable(gameObject())});
        for (Live& live : graph_) live.behaviour->OnGraphStart();
    }
    playing_ = true;
    // With from equal to the current time no clip counts as jumped over; only those under the head
    // start.
    Evaluate(time_);
}

// Clips keep their playing flag and get no callback, so Resume carries on without starting them
// again.
void PlayableDirector::Pause() { playing_ = false; }

void PlayableDirector::Resume() {
    if (!graph_.empty()) playing_ = true;
}

void PlayableDirector::Stop() {
    std::vector<Live> ending;
    // The graph is emptied before any callback runs, so a behaviour that calls Stop again finds
    // nothing left to notify.
    ending.swap(graph_);
    for (Live& live : ending)
        if (live.playing) live.behaviour->OnBehaviourPause();
    for (Live& live : ending) live.behaviour->OnGraphStop();
    playing_ = false;
    time_ = 0.0;
}

void PlayableDirector::SetTime(double seconds) {
    time_ = std::max(0.0, seconds);
    // A seek passes the new time as from, so clips between the old and new positions are not
    // fired.
    if (!graph_.empty()) Evaluate(time_);
}

void PlayableDirector::Update() {
    if (!playing_) return;
    Advance(updateMode_ == DirectorUpdateMode::GameTime ? Time::deltaTime() : Time::unscaledDeltaTime());
}

void PlayableDirector::Advance(double seconds) {
    if (!playing_) return;
    const double end = duration();
    double from = time_;
    time_ += seconds;
    if (time_ >= end) {
        switch (wrap_) {
            case DirectorWrapMode::Hold: time_ = end; break;
            case DirectorWrapMode::Loop:
                if (end > 0.0) {
                    // Clips that were playing stop at the wrap; those under the new head start again.
                    for (Live& live : graph_)
                        if (live.playing) {
                            live.playing = false;
                            live.behaviour->OnBehaviourPause();
                        }
                    // The overshoot carries into the next pass: with an end of 2.0, a head at 2.2
                    // lands on 0.2.
                    time_ = std::fmod(time_, end);
                    from = 0.0;
                }
                break;
            case DirectorWrapMode::None:
                time_ = end;
                Evaluate(from);  // clips that end with the timeline still get their start
                Stop();
                return;
        }
    }
    Evaluate(from);
}

void PlayableDirector::Evaluate(double from) {
    // By index: a behaviour may stop the director (and empty the graph) from its callback.
    for (std::size_t i = 0; i < graph_.size(); ++i) {
        const TimelineClip& clip = *graph_[i].clip;
        // A clip's end is normally exclusive. When holding, a clip that ends with the timeline
        // stays under the head, so a clip from 2 to 3 still plays at time 3 of 3.
        const bool atHeldEnd = wrap_ == DirectorWrapMode::Hold && time_ == clip.end() && time_ == duration();
        const bool under = time_ >= clip.start && (time_ < clip.end() || atHeldEnd);
        // A clip shorter than the frame, jumped over whole, still starts and stops.
        const bool passed = !under && from < clip.start && time_ >= clip.end();
        if ((under || passed) && !graph_[i].playing) {
            graph_[i].playing = true;
            graph_[i].behaviour->OnBehaviourPlay();
        }
        // The play callback may have emptied the graph, so the index is checked again before use.
        if (i >= graph_.size()) return;
        if (!under && graph_[i].playing) {
            graph_[i].playing = false;
            graph_[i].behaviour->OnBehaviourPause();
        } else if (under) {
            graph_[i].behaviour->PrepareFrame();
        }
    }
}

}  // namespace engine
