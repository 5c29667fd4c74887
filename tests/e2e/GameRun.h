// Whole-game test harness: launches the built popshop binary headless (SDL offscreen, dummy
// audio) over a data folder of its own, with an input script and screenshots at chosen frames,
// and reads back what the run left: the PNG pixels, the store files, the preference file and
// what the program printed. The data folder lives as long as the GameRun, so a second launch
// plays on the first one's save; it is kept on disk when the test has failed (or always, with
// POPSHOP_E2E_KEEP=1 in the environment).
//
//   GameRun game;
//   game.Script("at 2.5 tap 270 700\n").Screenshot(180, "kitchen").Frames(200);
//   ASSERT_EQ(game.Launch().exitCode, 0);
//   EXPECT_EQ(game.Pixel("kitchen", 270, 40), (Rgba8{255, 200, 80, 255}));
//   EXPECT_EQ(game.StoreValue(TobrinStorageFilename::Settings_Data, "SavedRate"), 0.8f);
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/TobrinStorageManager.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Image.h"

namespace popshop::e2e {

struct LaunchResult {
    int exitCode = -1;   // -1 when the program did not end normally (a crash, or the time limit)
    std::string output;  // stdout and stderr together
};

class GameRun {
public:
    // `program` is the executable beside popshop that the launches run (popshop_harness, say).
    explicit GameRun(std::string program = "popshop");
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // --- the next launch (each setting is cleared once the launch has run) ---
    // Script lines for --script (see replay/InputScript.h); added to what was given before.
    GameRun& Script(const std::string& lines);
    // A PNG of frame `frame`, read back as `name` (a script step, so one launch takes several).
    GameRun& Screenshot(long frame, const std::string& name);
    // Frames to run at 1/60 s; by default the last screenshot's frame, or 1 without any.
    GameRun& Frames(long frames);
    // Further command-line arguments, passed as they are.
    GameRun& Args(std::vector<std::string> args);
    // This launch may print "[error]" lines (the test checks them in the output); otherwise any
    // error the game logs fails the test.
    GameRun& ExpectErrors();
    // The longest a launch may take before it is stopped (a guard against hangs, roomy enough for a
    // sanitised build on a busy machine); 240 s unless set (kept for later launches).
    GameRun& TimeLimit(int seconds);
    // Runs the program --headless --data-dir DIR [--script FILE] --frames N and waits (up to the
    // time limit).
    LaunchResult Launch();

    // --- what the runs left ---
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // A screenshot of the last launch; none when it was not written.
    std::optional<engine::render::Image> ScreenshotImage(const std::string& name) const;
    // One pixel of a screenshot, from its top-left; fails the test (and gives black) when the
    // screenshot is missing or the point lies outside it.
    engine::render::Rgba8 Pixel(const std::string& name, int x, int y) const;
    // A file of the data folder as JSON; none when it is missing or not JSON.
    std::optional<nlohmann::json> ReadJson(const std::filesystem::path& relative) const;
    // The value under a tag of a store file (Main_Data.tobrin, Settings_Data.tobrin, ...), read
    // with the game's own store format; none when the file or the tag is missing.
    std::optional<nlohmann::ordered_json> StoreValue(TobrinStorageFilename file, const std::string& tag) const;
    // The preference file as the engine reads it (an empty store when it is missing).
    engine::PreferenceStore Preferences() const;

    // --- a save to start from ---
    void WriteStoreValue(TobrinStorageFilename file, const std::string& tag, const nlohmann::ordered_json& value);
    void WriteFile(const std::filesystem::path& relative, const std::string& text);

private:
    std::filesystem::path ShotPath(const std::string& name) const;

    std::string program_;
    std::filesystem::path workDir_;  // scripts and screenshots
    std::filesystem::path dataDir_;  // the game's data folder, inside workDir_
    std::string script_;
    std::map<std::string, long> screenshots_;
    std::optional<long> frames_;
    std::vector<std::string> args_;
    bool expectErrors_ = false;
    int timeLimit_ = 240;
};

// Settings for runs that show the desktop's ads: online, the clock check's time servers on this
// machine (nothing leaves it). Write them into the data folder and pass them with --settings.
inline constexpr const char* kOnlineAdSettings =
    R"({"host": {"network": "online"}, "ntp": {"primaryHost": "127.0.0.1", "fallbackHost": "127.0.0.1"}})";

// Colours of a screenshot compared with some give for blending and scaling.
bool NearColor(engine::render::Rgba8 a, engine::render::Rgba8 b, int tolerance = 8);

}  // namespace popshop::e2e
