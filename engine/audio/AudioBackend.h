// Where sources' sounds go: the SDL mixer (a real sound device) or the null backend (silent;
// the default, and what tests use). Positions, ends and loops are kept by the engine from frame
// time either way; a backend only starts, stops, pauses and sets the gain of voices.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioBackend {
public:
    using VoiceId = std::uint64_t;  // 0 is none
    virtual ~AudioBackend() = default;

    // Starts the clip `fromSeconds` into it; a looping voice repeats the whole clip after
    // reaching the end. Returns 0 when the voice could not start.
    virtual VoiceId Start(const AudioClip& clip, float fromSeconds, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;  // 0..1; mute is gain 0

    // The backend every source uses (the null one unless another was chosen).
    static AudioBackend& Current();
    static void Use(std::unique_ptr<AudioBackend> backend);  // null restores the null backend
    // Opens the default sound device through SDL_mixer and uses it; false (and a log line)
    // when there is no device, in which case the null backend stays.
    static bool UseSdlMixer();
};

class NullAudioBackend final : public AudioBackend {
public:
    VoiceId Start(const AudioClip&, float, bool) override { return ++lastVoice_; }
    void Stop(VoiceId) override {}
    void SetPaused(VoiceId, bool) override {}
    void SetGain(VoiceId, float) override {}

private:
    VoiceId lastVoice_ = 0;
};

}  // namespace engine
