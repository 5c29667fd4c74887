// Oscillators and envelopes for the synthesized sound catalogue. Noise comes from a fixed-seed
// generator so that a recipe always renders to the same samples.
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Renders a recipe by adding all its parts into one float buffer and converting the sum to 16-bit
// samples. Render sizes the buffer from Duration, and RenderPart then writes each note as
// Oscillator times Envelope times volume. Parts all start at time zero and overlap, while the
// notes within a part follow each other, with only their release tails overlapping.
float PartDuration(const SoundPart& part) {
    float beats = 0.f;
    for (const SoundNote& n : part.notes) beats += n.beats;
    return beats * part.beat + part.release;
}

// `phase` is the position within one period, from 0 up to 1. `noise` is the generator's state and
// advances only for Waveform::Noise.
float Oscillator(Waveform wave, float phase, float duty, std::uint32_t& noise) {
    switch (wave) {
        case Waveform::Sine: return std::sin(2.f * std::numbers::pi_v<float> * phase);
        case Waveform::Square: return phase < duty ? 1.f : -1.f;
        case Waveform::Triangle: return phase < 0.5f ? 4.f * phase - 1.f : 3.f - 4.f * phase;
        case Waveform::Saw: return 2.f * phase - 1.f;
        case Waveform::Noise:
            // A xorshift step: the state must start nonzero, because zero would stay zero for
            // good.
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            return static_cast<float>(noise) / 2147483648.f - 1.f;
    }
    return 0.f;
}

// Level of a note `t` seconds after its start, held for `held` seconds, then released.
float Envelope(const SoundPart& part, float t, float held) {
    auto sustained = [&](float at) {
        // With an attack of 0 this test fails and the division is never reached; the decay test
        // below works the same way.
        if (at < part.attack) return at / part.attack;
        at -= part.attack;
        if (at < part.decay) return 1.f - (1.f - part.sustain) * (at / part.decay);
        return part.sustain;
    };
    if (t < held) return sustained(t);
    if (part.release <= 0.f) return 0.f;
    float after = t - held;
    // The fade starts from the level reached at `held`, not from the sustain level, so a note that
    // ends during its attack or decay does not jump.
    return after >= part.release ? 0.f : sustained(held) * (1.f - after / part.release);
}

void RenderPart(const SoundPart& part, int rate, std::vector<float>& mix) {
    std::uint32_t noise = 0x9E3779B9u;
    float start = 0.f;
    for (const SoundNote& note : part.notes) {
        const float held = note.beats * part.beat;
        if (note.frequency > 0.f) {
            const auto first = static_cast<std::size_t>(start * static_cast<float>(rate));
            const auto count = static_cast<std::size_t>((held + part.release) * static_cast<float>(rate));
            float phase = 0.f;
            // The buffer's end cuts notes off when the recipe's own length is shorter than its
            // parts.
            for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(rate);
                // The glide spans the release too: a slide of 12 ends one octave up, at a factor
                // of 2.
                const float glide = part.slide == 0.f ? 1.f : std::pow(2.f, part.slide * (t / (held + part.release)) / 12.f);
                // Summing the phase step by step keeps the wave continuous while the pitch
                // changes.
                phase += note.frequency * glide / static_cast<float>(rate);
                phase -= std::floor(phase);
                mix[first + i] += part.volume * Envelope(part, t, held) * Oscillator(part.wave, phase, part.duty, noise);
            }
        }
        // Rests advance the time too. The release is left out, so the next note begins under this
        // one's tail.
        start += held;
    }
}

}  // namespace

float SoundSynth::Duration(const SoundRecipe& recipe) {
    if (recipe.length > 0.f) return recipe.length;
    float longest = 0.f;
    for (const SoundPart& part : recipe.parts) longest = std::max(longest, PartDuration(part));
    return longest;
}

std::vector<std::int16_t> SoundSynth::Render(const SoundRecipe& recipe, int sampleRate) {
    std::vector<float> mix(static_cast<std::size_t>(Duration(recipe) * static_cast<float>(sampleRate)), 0.f);
    for (const SoundPart& part : recipe.parts) RenderPart(part, sampleRate, mix);
    std::vector<std::int16_t> pcm(mix.size());
    std::transform(mix.begin(), mix.end(), pcm.begin(), [](float v) {
        // Summed parts can pass 1, so the clamp must come before the cast to 16 bits.
        return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.f, 1.f) * 32767.f));
    });
    return pcm;
}

}  // namespace engine
