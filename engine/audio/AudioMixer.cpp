// The mixer's group tree.
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

// Keeps the groups in one vector with the master at the front. It must be pushed first, because
// AddGroup falls back to the front group as parent.
AudioMixer::AudioMixer() {
    groups_.push_back(std::make_unique<AudioMixerGroup>("Master", nullptr));
    for (const char* name : {"BGM", "SE", "Voice"}) AddGroup(name);
}

AudioMixer& AudioMixer::Default() { return AudioSystem::Get().mixer(); }

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& group : groups_)
        if (group->name() == name) return group.get();
    return nullptr;
}

AudioMixerGroup& AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    // Groups are held by pointer, so references returned earlier survive the vector growing.
    groups_.push_back(std::make_unique<AudioMixerGroup>(std::move(name), parent ? parent : groups_.front().get()));
    return *groups_.back();
}

}  // namespace engine
