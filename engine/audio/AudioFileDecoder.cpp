// WAV and OGG decoding into 16-bit clips at the file's own rate.
#include "engine/audio/AudioFileDecoder.h"

#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Turns a sound file into a 16-bit mono or stereo clip, or logs the reason and returns null. The
// extension picks the loader: ".wav" goes to SDL, anything else to SDL_mixer. Both loaders hand
// their raw bytes to one conversion step, which changes the sample format and channel count but
// not the rate, then free the library's buffer.
AudioClipPtr FromBuffer(const std::filesystem::path& file, const Uint8* buffer, Uint32 length, SDL_AudioFormat format,
                        int channels, int frequency) {
    const int outChannels = channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), frequency, AUDIO_S16SYS,
                          static_cast<Uint8>(outChannels), frequency) < 0) {
        Log::Error(fmt::format("sound file {}: cannot convert its samples: {}", file.filename().string(), SDL_GetError()));
        return nullptr;
    }
    // SDL converts in place and the result may be larger than the input, so the buffer is sized by
    // len_mult. For example, 1000 bytes of 8-bit mono become 2000 bytes.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Error(fmt::format("sound file {}: conversion failed: {}", file.filename().string(), SDL_GetError()));
        return nullptr;
    }
    // len_cvt is filled in by SDL_ConvertAudio, so it is read only when a conversion ran.
    const int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
    // Drops a trailing half pair, which the clip's constructor would throw on: 7 stereo samples
    // become 6.
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(outChannels));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(std::int16_t));
    return std::make_shared<AudioClip>(AudioClip::NameFromPath(file.filename().string()), frequency, outChannels,
                                       std::move(samples));
}

AudioClipPtr DecodeWav(const std::filesystem::path& file) {
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &wav, &buffer, &length)) {
        Log::Error(fmt::format("sound file {}: {}", file.filename().string(), SDL_GetError()));
        return nullptr;
    }
    AudioClipPtr clip = FromBuffer(file, buffer, length, wav.format, wav.channels, wav.freq);
    // The clip holds its own copy by now, and this also runs when the conversion returned null.
    SDL_FreeWAV(buffer);
    return clip;
}

AudioClipPtr DecodeWithMixer(const std::filesystem::path& file) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) {
        Log::Error(fmt::format("sound file {}: OGG files play only with the sound device open",
                               file.filename().string()));
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        Log::Error(fmt::format("sound file {}: {}", file.filename().string(), Mix_GetError()));
        return nullptr;
    }
    // Mix_LoadWAV has already converted the chunk to the device's format, so the queried device
    // values describe these bytes, and the clip carries the device's rate.
    AudioClipPtr clip = FromBuffer(file, chunk->abuf, chunk->alen, format, channels, frequency);
    Mix_FreeChunk(chunk);
    return clip;
}

}  // namespace

AudioClipPtr DecodeAudioFile(const std::filesystem::path& file) {
    if (file.extension() == ".wav") return DecodeWav(file);
    return DecodeWithMixer(file);
}

}  // namespace engine
