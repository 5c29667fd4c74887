// Mixer groups as gain stages: every source sends to a group (or straight to the master), and
// a group's gain is its own volume times its parent's. The runtime's mixer has "Master" with
// "BGM", "SE" and "Voice" below it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, AudioMixerGroup* parent) : name_(std::move(name)), parent_(parent) {}

    const std::string& name() const { return name_; }
    AudioMixerGroup* parent() const { return parent_; }
    float volume() const { return volume_; }
    void SetVolume(float volume) { volume_ = volume < 0.f ? 0.f : volume; }
    // This group's volume times every parent's.
    float gain() const { return parent_ ? volume_ * parent_->gain() : volume_; }

private:
    std::string name_;
    AudioMixerGroup* parent_;
    float volume_ = 1.f;
};

class AudioMixer {
public:
    AudioMixer();
    // The current runtime's mixer.
    static AudioMixer& Default();

    AudioMixerGroup& master() { return *groups_.front(); }
    // A group by name ("BGM", "SE", "Voice", "Master"); null when there is none.
    AudioMixerGroup* FindGroup(std::string_view name) const;
    // A new group under `parent` (the master when null).
    AudioMixerGroup& AddGroup(std::string name, AudioMixerGroup* parent = nullptr);

private:
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
};

}  // namespace engine
