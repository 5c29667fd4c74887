// Sound lookup by resource path: files beat recipes, folders match without case, clips are made
// once, and the shipped catalogue holds the sounds the game names.
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/PlatformTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Makes the missing parent folders first. Binary mode keeps the bytes of a WAV as given, and the
// temporary stream closes at the end of the statement, so the file is complete on return.
void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A mono 16-bit WAV of `samples` zero samples at 8 kHz.
void WriteWav(const fs::path& file, std::uint32_t samples) {
    // Copies the number as it lies in memory, which on a little-endian machine is the byte order
    // WAV uses.
    auto u32 = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    std::string data(samples * 2, '\0');
    // The RIFF size leaves out the first 8 bytes of the file, hence 36 plus the data. After the
    // chunk size of 16 come PCM, one channel, 8000 samples and 16000 bytes a second, 2 bytes a
    // frame and 16 bits. For 4000 samples the data is 8000 bytes and the RIFF size 8036.
    WriteFile(file, "RIFF" + u32(36 + samples * 2) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(8000) +
                        u32(16000) + u16(2) + u16(16) + "data" + u32(samples * 2) + data);
}

// The fixture gives each test its own folder with a small catalogue, and captures the log from
// before the library is built.
class SoundLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each good recipe is one note of one beat with no release, so its beat is also its length
        // in seconds. The note Q9 makes se_bad fail.
        WriteFile(folder / "sounds/test.json", R"({
            "Sounds/SE/se_beep": {"notes": ["A4"], "beat": 0.5, "release": 0},
            "Sounds/Voice/voice_hi": {"notes": ["A4"], "beat": 0.25, "release": 0},
            "Sounds/SE/se_file": {"notes": ["A4"], "beat": 0.25, "release": 0},
            "Sounds/SE/se_bad": {"notes": ["Q9"]}})");
        // 4000 samples at 8 kHz last 0.5 s, while the recipe of the same name gives 0.25 s, so the
        // clip length shows which of the two was used.
        WriteWav(folder / "Sounds/SE/se_file.wav", 4000);
    }
    platform_test::TempFolder folder;
    LogCapture log;
};

TEST_F(SoundLibraryTest, FindsFilesAndRecipesWithCaseBlindFolders) {
    SoundLibrary library(folder.path());
    struct Case { const char* path; const char* name; float length; };
    // Only the folder part changes case in these paths. The last part must match exactly, as
    // SE_BEEP among the missing ones shows.
    for (auto [path, name, length] : {Case{"Sounds/SE/se_beep", "se_beep", 0.5f},
                                      {"sounds/se/se_beep", "se_beep", 0.5f},
                                      {"Sounds/VOICE/voice_hi", "voice_hi", 0.25f},
                                      {"Sounds/SE/se_file", "se_file", 0.5f},  // the WAV wins over the recipe
                                      {"SOUNDS/se/se_file", "se_file", 0.5f}}) {
        AudioClipPtr clip = library.Load(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_EQ(clip->name(), name) << path;
        EXPECT_NEAR(clip->length(), length, 1e-3f) << path;
    }
    // Wrong case in the last part, an unknown name, a folder, a recipe that cannot be parsed and a
    // path ending in a slash each give a null clip.
    for (const char* missing : {"Sounds/SE/SE_BEEP", "Sounds/SE/se_none", "Sounds/SE", "Sounds/SE/se_bad", "Sounds/SE/"})
        EXPECT_FALSE(library.Load(missing)) << missing;
    // A broken recipe is logged by name, so the faulty entry can be found in the catalogue.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "se_bad"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "refused"));  // a bare folder is no clip, not an error
}

TEST_F(SoundLibraryTest, EachPathIsMadeOnceAndUnsafePathsAreRefused) {
    SoundLibrary library(folder.path());
    AudioClipPtr first = library.Load("Sounds/SE/se_beep");
    // Compares pointers: another spelling of the folder must lead to the same clip object, not to
    // an equal copy.
    EXPECT_EQ(library.Load("Sounds/se/se_beep"), first);
    EXPECT_FALSE(library.Load("Sounds/SE/se_none"));
    EXPECT_FALSE(library.Load("Sounds/SE/se_none"));
    // Failed lookups do not count as clips made, and the second spelling of se_beep made no new
    // one.
    EXPECT_EQ(library.clipsMade(), 1);
    // This file exists, so "Sounds/../outside" fails because the path is refused and not because
    // nothing is there.
    WriteWav(folder / "outside.wav", 10);
    for (const char* unsafe : {"../outside", "/etc/passwd", "Sounds/../outside"}) {
        EXPECT_FALSE(library.Load(unsafe)) << unsafe;
        EXPECT_TRUE(log.Contains(LogLevel::Error, unsafe)) << unsafe;
    }
}

TEST(SoundCatalogue, HoldsTheSoundsTheGameNames) {
    LogCapture log;
    // Reads the assets of the source tree, so the test does not depend on the working directory.
    SoundLibrary library(fs::path(POPSHOP_SOURCE_DIR) / "assets");
    for (const char* path : {"Sounds/SE/se_ButtonTap", "Sounds/BGM/bgm_Main", "Sounds/BGM/bgm_cooking",
                             "Sounds/BGM/bgm_marketing", "Sounds/BGM/bgm_fertilizer", "Sounds/BGM/bgm_publicity",
                             "Sounds/BGM/bgm_shopping", "Sounds/BGM/bgm_minigame", "Sounds/SE/se_coin_get",
                             "Sounds/SE/se_marketing_CustomerTap", "Sounds/SE/se_cooking_switch",
                             "Sounds/SE/se_cooking_corn_bake", "Sounds/SE/se_Main_phone_sound",
                             "Sounds/SE/se_minigame_Start", "Sounds/SE/se_minigame_End", "Sounds/SE/se_minigame_Jump",
                             "Sounds/SE/se_minigame_ItemGet", "Sounds/SE/se_minigame_Collide",
                             "Sounds/SE/se_minigame_FallDown", "Sounds/SE/se_minigame_RemainingTimeLeft",
                             "Sounds/SE/se_minigame_meter"}) {
        const SoundRecipe* recipe = library.FindRecipe(path);
        // Ends the test on a missing recipe, since the pointer is dereferenced next.
        ASSERT_TRUE(recipe) << path;
        // The bounds catch a recipe that comes out practically empty or far too long, for instance
        // through a mistyped beat.
        EXPECT_GT(SoundSynth::Duration(*recipe), 0.02f) << path;
        EXPECT_LT(SoundSynth::Duration(*recipe), 20.f) << path;
    }
    EXPECT_TRUE(library.FindRecipe("Sounds/BGM/bgm_Main")->loop);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

// A part shorter or longer than the loop would drift from the others or be cut when the music
// wraps.
TEST(SoundCatalogue, EveryMusicLoopEndsAllItsPartsOnTheLoopLength) {
    std::ifstream in(fs::path(POPSHOP_SOURCE_DIR) / "assets/sounds/bgm.json");
    const nlohmann::json catalogue = nlohmann::json::parse(in);
    for (auto& [path, json] : catalogue.items()) {
        SoundRecipe recipe = SoundRecipe::FromJson(json);
        EXPECT_TRUE(recipe.loop) << path;
        for (const SoundPart& part : recipe.parts) {
            float beats = 0.f;
            for (const SoundNote& note : part.notes) beats += note.beats;
            // Note lengths are in beats and part.beat is in seconds: 16 beats of 0.25 s need a
            // recipe length of 4 s.
            EXPECT_NEAR(beats * part.beat, recipe.length, 1e-3f) << path;
        }
    }
}

}  // namespace
}  // namespace engine
