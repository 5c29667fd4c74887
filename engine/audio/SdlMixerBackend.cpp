// SDL_mixer voices: chunks over the clip's converted samples (no copy per play), channel
// bookkeeping so a stale voice never stops a channel someone else now uses.
#include "engine/audio/SdlMixerBackend.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Plays clips on SDL_mixer channels. Start converts a clip to the device's format once, keeps the
// bytes on the clip, and wraps them from the wanted offset in a chunk that points into them, so
// the clip must outlive its playing chunk. Slot i of channels_ describes mixer channel i, and both
// must grow together. The other calls look a voice id up in the slots; ids only count up, so one
// whose channel was reused is no longer found and the call does nothing.
struct DeviceCopy {
    std::vector<unsigned char> bytes;
};

constexpr int kStartChannels = 16;

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        Log::Warning(fmt::format("no sound device ({}); playing silently", SDL_GetError()));
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) < 0) {
        Log::Warning(fmt::format("no sound device ({}); playing silently", Mix_GetError()));
        // No backend object exists yet, so no destructor would undo the subsystem start.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may open with other values than those requested, and conversion and offsets must
    // use the real ones.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kStartChannels);
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(frequency, format, channels));
}

SdlMixerBackend::SdlMixerBackend(int frequency, unsigned short format, int channels)
    : frequency_(frequency), format_(format), deviceChannels_(channels), channels_(kStartChannels) {}

SdlMixerBackend::~SdlMixerBackend() {
    // Playback ends before the chunks are freed, and the chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    for (Channel& c : channels_)
        if (c.chunk) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const std::vector<unsigned char>& SdlMixerBackend::DeviceSamples(const AudioClip& clip) const {
    if (auto* copy = static_cast<DeviceCopy*>(clip.backendData().get())) return copy->bytes;
    auto copy = std::make_shared<DeviceCopy>();
    SDL_AudioCVT cvt;
    const auto inBytes = static_cast<int>(clip.data().size() * sizeof(std::int16_t));
    SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels()), clip.frequency(), format_,
                      static_cast<Uint8>(deviceChannels_), frequency_);
    // The conversion works in place and needs room to grow: 1000 bytes of 16-bit mono at 22050 Hz
    // become about 4000 as stereo at 44100 Hz.
    copy->bytes.resize(static_cast<std::size_t>(inBytes) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(copy->bytes.data(), clip.data().data(), static_cast<std::size_t>(inBytes));
    int outBytes = inBytes;
    if (cvt.needed) {
        cvt.buf = copy->bytes.data();
        cvt.len = inBytes;
        outBytes = SDL_ConvertAudio(&cvt) == 0 ? cvt.len_cvt : 0;
    }
    copy->bytes.resize(static_cast<std::size_t>(outBytes));
    // The clip now shares ownership, which keeps the returned reference valid after the local
    // pointer goes.
    clip.backendData() = copy;
    return copy->bytes;
}

int SdlMixerBackend::Play(Mix_Chunk* chunk, int loops) {
    int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel < 0) {  // every channel busy: grow
        // Doubles the channels, from 16 to 32 the first time, and resizes the slots to match,
        // since Start indexes them by channel number. The second attempt can still return -1.
        int count = static_cast<int>(channels_.size()) * 2;
        Mix_AllocateChannels(count);
        channels_.resize(static_cast<std::size_t>(count));
        channel = Mix_PlayChannel(-1, chunk, loops);
    }
    return channel;
}

AudioBackend::VoiceId SdlMixerBackend::Start(const AudioClip& clip, float fromSeconds, bool loop) {
    const auto& bytes = DeviceSamples(clip);
    const int frameBytes = SDL_AUDIO_BITSIZE(format_) / 8 * deviceChannels_;
    // The cast rounds down to a whole frame before multiplying, so the offset never splits a
    // sample or a stereo pair. With 16-bit stereo at 44100 Hz, 0.5 s is 22050 frames of 4 bytes,
    // or 88200.
    std::size_t offset = static_cast<std::size_t>(std::max(0.f, fromSeconds) * static_cast<float>(frequency_)) *
                         static_cast<std::size_t>(frameBytes);
    if (offset >= bytes.size()) offset = 0;
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(bytes.data() + offset),
                                         static_cast<Uint32>(bytes.size() - offset));
    if (!chunk) return 0;
    // A loop started part-way plays to the end once; the source starts it again from the top.
    int channel = Play(chunk, loop && offset == 0 ? -1 : 0);
    if (channel < 0) {
        Mix_FreeChunk(chunk);
        Log::Warning(fmt::format("sound {} could not start: {}", clip.name(), Mix_GetError()));
        return 0;
    }
    Channel& slot = channels_[static_cast<std::size_t>(channel)];
    if (slot.chunk) Mix_FreeChunk(slot.chunk);  // the channel was free, so its last chunk is done
    slot = {++lastVoice_, chunk};
    return slot.voice;
}

int SdlMixerBackend::ChannelOf(VoiceId voice) const {
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].voice == voice && voice != 0) return static_cast<int>(i);
    return -1;
}

void SdlMixerBackend::Stop(VoiceId voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    // The channel is halted before its chunk is freed. A voice that ended by itself keeps its
    // slot, so its chunk is freed here or when the channel is next used.
    Mix_HaltChannel(channel);
    Channel& slot = channels_[static_cast<std::size_t>(channel)];
    Mix_FreeChunk(slot.chunk);
    slot = {};
}

void SdlMixerBackend::SetPaused(VoiceId voice, bool paused) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused) Mix_Pause(channel);
    else Mix_Resume(channel);
}

void SdlMixerBackend::SetGain(VoiceId voice, float gain) {
    int channel = ChannelOf(voice);
    // Adding 0.5 rounds to the nearest step of SDL_mixer's 0 to 128 scale: gain 0.7 gives 90.1, so
    // 90.
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f));
}

}  // namespace engine
