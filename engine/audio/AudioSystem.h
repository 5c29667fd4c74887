// The audio of one runtime (engine-internal): the mixer, the listener's state and the playing
// sources, whose positions it moves on at the start of every frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioSource;
class Runtime;

class AudioSystem {
public:
    explicit AudioSystem(Runtime& runtime);
    static void Install(std::shared_ptr<AudioSystem> system);
    static AudioSystem& Get();
    static AudioSystem* Existing();

    AudioMixer& mixer() { return mixer_; }
    bool listenerPaused() const { return listenerPaused_; }
    void SetListenerPaused(bool paused);
    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);

    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    void Advance(float seconds);

private:
    AudioMixer mixer_;
    bool listenerPaused_ = false;
    float listenerVolume_ = 1.f;
    std::vector<AudioSource*> sources_;
};

}  // namespace engine
