// The SDL_mixer backend: one mixer channel per playing voice, more channels allocated when all
// are busy. Clips are converted to the device's format on their first play and kept on the clip.
// Pitch is not applied by this backend (the game plays everything at pitch 1).
#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerBackend final : public AudioBackend {
public:
    // Null when the device cannot be opened (the reason is logged).
    static std::unique_ptr<SdlMixerBackend> Open();
    ~SdlMixerBackend() override;

    VoiceId Start(const AudioClip& clip, float fromSeconds, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetGain(VoiceId voice, float gain) override;

private:
    struct Channel {
        VoiceId voice = 0;
        Mix_Chunk* chunk = nullptr;  // the part of the clip being played
    };
    SdlMixerBackend(int frequency, unsigned short format, int channels);
    int ChannelOf(VoiceId voice) const;
    const std::vector<unsigned char>& DeviceSamples(const AudioClip& clip) const;
    int Play(Mix_Chunk* chunk, int loops);

    int frequency_;
    unsigned short format_;
    int deviceChannels_;
    std::vector<Channel> channels_;
    VoiceId lastVoice_ = 0;
};

}  // namespace engine
