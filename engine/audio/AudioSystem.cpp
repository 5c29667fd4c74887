// Per-runtime audio: the frame system that moves playing sources on, and the listener state.
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/RuntimeService.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem::AudioSystem(Runtime&) {}

void AudioSystem::Install(std::shared_ptr<AudioSystem> system) {
    // At the start of the frame, so a sound started in frame N has moved by frame N+1's time.
    FrameLoop::AddSystem(FramePhase::Input, "audio", [system] { system->Advance(Time::unscaledDeltaTime()); });
}

AudioSystem& AudioSystem::Get() { return RuntimeService<AudioSystem>::Get(); }
AudioSystem* AudioSystem::Existing() { return RuntimeService<AudioSystem>::Existing().get(); }

void AudioSystem::Add(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) { std::erase(sources_, &source); }

void AudioSystem::Advance(float seconds) {
    std::vector<AudioSource*> playing = sources_;  // sources may finish (and leave) as they move
    for (AudioSource* source : playing)
        if (std::find(sources_.begin(), sources_.end(), source) != sources_.end()) source->Advance(seconds, listenerPaused_);
}

void AudioSystem::SetListenerPaused(bool paused) {
    listenerPaused_ = paused;
    Advance(0.f);  // hold or release the device's voices now
}

void AudioSystem::SetListenerVolume(float volume) { listenerVolume_ = std::clamp(volume, 0.f, 1.f); }

bool AudioListener::pause() { return AudioSystem::Get().listenerPaused(); }
void AudioListener::SetPause(bool paused) { AudioSystem::Get().SetListenerPaused(paused); }
float AudioListener::volume() { return AudioSystem::Get().listenerVolume(); }
void AudioListener::SetVolume(float volume) { AudioSystem::Get().SetListenerVolume(volume); }

}  // namespace engine
