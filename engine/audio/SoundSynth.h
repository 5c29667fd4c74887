// Renders a sound recipe to 16-bit mono PCM: each part plays its notes one after another
// (note length = beats x beat, plus the release tail), the parts are summed and clipped.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace engine {

class SoundSynth {
public:
    static constexpr int kSampleRate = 22050;
    static std::vector<std::int16_t> Render(const SoundRecipe& recipe, int sampleRate = kSampleRate);
    // Seconds the recipe lasts: its length when given, else the longest part with its last release.
    static float Duration(const SoundRecipe& recipe);
};

}  // namespace engine
