// A loaded sound: 16-bit PCM samples (interleaved when stereo) with their rate, and the clip's
// name, which is the resource's file name without folders or extension ("se_coin_get").
// Clips are shared and never change once made; a backend may hang its own copy on one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> samples);

    // The file name without folders or extension.
    static std::string NameFromPath(std::string_view path);

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int samples() const { return static_cast<int>(data_.size() / static_cast<std::size_t>(channels_)); }  // per channel
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }
    const std::vector<std::int16_t>& data() const { return data_; }

    // Backend-owned data (a converted copy for the sound device), made on first play.
    std::shared_ptr<void>& backendData() const { return backendData_; }

private:
    std::string name_;
    int frequency_;
    int channels_;
    std::vector<std::int16_t> data_;
    mutable std::shared_ptr<void> backendData_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
