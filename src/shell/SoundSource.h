// One playing sound as the sound manager drives it: clip, volume, pitch, mute, loop, position,
// output group, play/stop/pause. Playback position follows real frame time, so a one-shot ends
// when its clip has run out; an output device (when the app has one) is fed from here.
#pragma once
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace popshop {

class SoundSource : public engine::Component {
public:
    engine::AudioClipPtr clip;
    float volume = 1.f;
    float pitch = 1.f;
    bool mute = false;
    bool loop = false;
    float time = 0.f;  // seconds into the clip
    std::string outputAudioMixerGroup;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Playing and not paused, with a clip that has not run out.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }

    // What reaches the speakers (the app installs one; tests and headless runs have none).
    struct Output {
        std::function<void(SoundSource&)> started;
        std::function<void(SoundSource&)> stopped;
    };
    static void UseOutput(Output output);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static Output& CurrentOutput();
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace popshop
