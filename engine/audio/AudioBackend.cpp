// The process-wide choice of audio backend.
#include "engine/audio/AudioBackend.h"

#include "engine/audio/SdlMixerBackend.h"

namespace engine {
namespace {

// Holds the one audio backend of the process, starting with the null backend. Use destroys the
// previous one, so references obtained from Current must not be kept across it.
std::unique_ptr<AudioBackend>& Slot() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    return backend;
}

}  // namespace

AudioBackend& AudioBackend::Current() { return *Slot(); }

void AudioBackend::Use(std::unique_ptr<AudioBackend> backend) {
    Slot() = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

bool AudioBackend::UseSdlMixer() {
    auto sdl = SdlMixerBackend::Open();
    // A failed open leaves the current backend in place.
    if (!sdl) return false;
    Use(std::move(sdl));
    return true;
}

}  // namespace engine
