// Synthesized sounds: note names, recipe errors, and what the rendered samples look like.
#include "engine/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A4 is 440 Hz and each semitone multiplies by the twelfth root of 2, so A5 is double and C#4
// equals Db4. Both spellings of a rest give 0.
TEST(SoundRecipe, NoteNamesGiveEqualTemperedFrequencies) {
    struct Case { const char* note; float hz; };
    for (auto [note, hz] : {Case{"A4", 440.f}, {"A5", 880.f}, {"C4", 261.626f}, {"C#4", 277.183f},
                            {"Db4", 277.183f}, {"Bb3", 233.082f}, {"R", 0.f}, {"-", 0.f}})
        EXPECT_NEAR(NoteFrequency(note), hz, 0.01f) << note;
    // In turn: empty, an unknown letter, no octave, two octave digits, a lower-case letter, and a
    // sharp without an octave.
    for (const char* bad : {"", "H4", "A", "A44", "a4", "C#"})
        EXPECT_THROW(NoteFrequency(bad), SoundRecipeError) << bad;
}

TEST(SoundRecipe, MalformedRecipesNameTheirFault) {
    struct Case { const char* json; const char* mentions; };
    // The second string of each case must occur in the error text, so that whoever edits a recipe
    // can see which field or note is wrong.
    for (auto [text, mentions] : {Case{R"({"notes": []})", "notes"}, {R"({"wave": "sine"})", "notes"},
                                  {R"({"wave": "organ", "notes": ["C4"]})", "organ"},
                                  {R"({"notes": ["C4"], "volume": 2})", "volume"},
                                  {R"({"notes": ["C4:x"]})", "C4:x"}, {R"({"notes": [4]})", "note"},
                                  {R"({"parts": []})", "parts"}, {R"({"notes": ["C4"], "loop": 1})", "loop"}}) {
        try {
            SoundRecipe::FromJson(nlohmann::json::parse(text));
            // Reached only when parsing did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "accepted " << text;
        } catch (const SoundRecipeError& e) {
            EXPECT_NE(std::string(e.what()).find(mentions), std::string::npos) << e.what();
        }
    }
}

TEST(SoundSynth, RendersNotesInSequenceWithTheirEnvelope) {
    // With a beat of 0.1 s, A4 fills 0 to 0.1, the rest 0.1 to 0.2, and the two-beat A5 0.2 to
    // 0.4. The envelope is flat, so volume alone sets the peak.
    SoundRecipe recipe = SoundRecipe::FromJson(nlohmann::json::parse(
        R"({"wave": "square", "notes": ["A4", "R", "A5:2"], "beat": 0.1, "volume": 0.5,
            "attack": 0, "decay": 0, "sustain": 1, "release": 0})"));
    const int rate = 10000;
    EXPECT_FLOAT_EQ(SoundSynth::Duration(recipe), 0.4f);
    auto pcm = SoundSynth::Render(recipe, rate);
    // 0.4 s at 10000 samples a second. The sample ranges below rely on this size.
    ASSERT_EQ(pcm.size(), 4000u);
    auto peak = [&](int from, int to) {
        int most = 0;
        for (int i = from; i < to; ++i) most = std::max(most, std::abs(int(pcm[std::size_t(i)])));
        return most;
    };
    // Counts sign changes between neighbouring samples, with zero taken as positive. One period
    // gives two.
    auto crossings = [&](int from, int to) {
        int n = 0;
        for (int i = from + 1; i < to; ++i) n += (pcm[std::size_t(i - 1)] < 0) != (pcm[std::size_t(i)] < 0);
        return n;
    };
    // Half of the full scale 32767 is 16383.5, hence the small tolerance.
    EXPECT_NEAR(peak(0, 1000), 16384, 2);       // the first note at half volume
    EXPECT_EQ(peak(1000, 2000), 0);             // the rest is silent
    EXPECT_NEAR(crossings(0, 1000), 88, 2);     // 440 Hz for 0.1 s: 44 periods, two crossings each
    // 880 * 0.2 is 176 periods, so 352 crossings.
    EXPECT_NEAR(crossings(2000, 4000), 352, 3); // 880 Hz for 0.2 s
}

TEST(SoundSynth, PartsMixAndTheReleaseFadesOut) {
    SoundRecipe recipe = SoundRecipe::FromJson(nlohmann::json::parse(
        R"({"parts": [{"wave": "sine", "notes": ["C5"], "beat": 0.2, "release": 0.1, "volume": 0.8},
                      {"wave": "noise", "notes": ["C5:3"], "beat": 0.1, "release": 0, "volume": 0.8}]})"));
    // Both parts end together: one beat of 0.2 s plus 0.1 s release, and three beats of 0.1 s with
    // no release.
    EXPECT_FLOAT_EQ(SoundSynth::Duration(recipe), 0.3f);
    auto pcm = SoundSynth::Render(recipe, 10000);
    EXPECT_EQ(pcm, SoundSynth::Render(recipe, 10000));  // noise is seeded: the same every time
    // Two loud parts together clip at full scale instead of wrapping around.
    EXPECT_EQ(*std::max_element(pcm.begin(), pcm.end()), 32767);
    // Without the noise part, the tail holds just the fading sine.
    recipe.parts.pop_back();
    pcm = SoundSynth::Render(recipe, 10000);
    int tail = 0;
    // Samples 2990 to 2999 are the last millisecond of a 100 ms release. The limit of 400 is about
    // 1.2 percent of full scale.
    for (std::size_t i = 2990; i < pcm.size(); ++i) tail = std::max(tail, std::abs(int(pcm[i])));
    EXPECT_LT(tail, 400);  // the release has almost reached silence at the end
}

}  // namespace
}  // namespace engine
