// Audio clip construction and the name-from-path rule.
#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace engine {

// Rejects a bad rate, channel count or sample count at construction, so samples() and length() can
// later divide by the channel count and the rate without checking for zero. The path helper keeps
// what lies between the last slash and the last dot.
AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), frequency_(frequency), channels_(channels), data_(std::move(samples)) {
    if (frequency_ <= 0) throw std::invalid_argument("AudioClip: the sample rate must be positive");
    if (channels_ != 1 && channels_ != 2) throw std::invalid_argument("AudioClip: mono or stereo only");
    if (data_.size() % static_cast<std::size_t>(channels_) != 0)
        throw std::invalid_argument("AudioClip: a stereo clip needs whole sample pairs");
}

std::string AudioClip::NameFromPath(std::string_view path) {
    if (auto slash = path.find_last_of('/'); slash != std::string_view::npos) path.remove_prefix(slash + 1);
    // A dot at index 0 is kept, so ".wav" stays ".wav".
    if (auto dot = path.find_last_of('.'); dot != std::string_view::npos && dot > 0) path = path.substr(0, dot);
    return std::string(path);
}

}  // namespace engine
