// Playback position and state of one sound.
#include "shell/SoundSource.h"

#include <cmath>

#include "engine/core/Time.h"

namespace popshop {

// Moves a clip's position forward by unscaled frame time multiplied by the absolute pitch, and
// reports starts and stops to one output shared by all instances. Two flags hold the state, and
// the position advances only while playing and not paused.
SoundSource::Output& SoundSource::CurrentOutput() {
    static Output output;
    return output;
}

void SoundSource::UseOutput(Output output) { CurrentOutput() = std::move(output); }

void SoundSource::Play() {
    playing_ = clip != nullptr;
    paused_ = false;
    if (playing_ && CurrentOutput().started) CurrentOutput().started(*this);
}

void SoundSource::Stop() {
    // Read before the flag is cleared, so a sound that has already ended is not reported as
    // stopped twice.
    const bool was = playing_;
    playing_ = false;
    paused_ = false;
    time = 0.f;
    if (was && CurrentOutput().stopped) CurrentOutput().stopped(*this);
}

void SoundSource::Pause() {
    if (playing_) paused_ = true;
}

void SoundSource::UnPause() { paused_ = false; }

void SoundSource::Update() {
    if (!isPlaying() || !clip) return;
    time += engine::Time::unscaledDeltaTime() * std::fabs(pitch);
    const float length = clip->length();
    if (time < length) return;
    if (loop && length > 0.f) {
        // Keeps the overshoot: at length 2, a time of 2.1 continues from about 0.1.
        time = std::fmod(time, length);
    } else {
        time = length;
        playing_ = false;
        if (CurrentOutput().stopped) CurrentOutput().stopped(*this);
    }
}

void SoundSource::OnDestroy() {
    if (playing_ && CurrentOutput().stopped) CurrentOutput().stopped(*this);
    playing_ = false;
}

}  // namespace popshop
