// Whole-game harness: one popshop process per launch, over a data folder kept between launches.
#include "GameRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/platform/Platform.h"
#include "tests/ErrorsByDesign.h"

namespace popshop::e2e {

namespace fs = std::filesystem;

namespace {

// One shell word, whatever the text holds.
std::string Quote(const std::string& text) {
    std::string quoted = "'";
    // Inside single quotes the shell treats everything literally except the quote itself, so each
    // one closes the word, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Gives nullopt only when the file can't be opened; an empty file gives an empty string, so
// callers can tell the two apart.
std::optional<std::string> ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// The process id keeps test programs running side by side apart, and the counter does the same for
// several GameRuns within one program. Process ids get reused, so a folder left under the same
// name is removed first.
GameRun::GameRun(std::string program) : program_(std::move(program)) {
    static std::atomic<int> counter{0};
    workDir_ = fs::path(::testing::TempDir()) /
               ("popshop_e2e_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(workDir_);
    dataDir_ = workDir_ / "data";
    fs::create_directories(dataDir_);
}

GameRun::~GameRun() {
    // POPSHOP_E2E_KEEP=1 keeps every run's files, to look at its screenshots.
    const char* keep = std::getenv("POPSHOP_E2E_KEEP");
    // HasFailure covers the whole current test, so a failed expectation anywhere in it keeps the
    // files, even if this run itself went well.
    if (::testing::Test::HasFailure() || (keep && std::string(keep) == "1"))
        std::fprintf(stderr, "popshop e2e: the run's files are kept in %s\n", workDir_.string().c_str());
    else
        fs::remove_all(workDir_);
}

GameRun& GameRun::Script(const std::string& lines) {
    script_ += lines;
    // Launch appends its screenshot lines straight after this text, so the last line has to be
    // ended here or the two would run together.
    if (!script_.empty() && script_.back() != '\n') script_ += '\n';
    return *this;
}

GameRun& GameRun::Screenshot(long frame, const std::string& name) {
    // Asking for the same name again before a launch moves that picture to the new frame.
    screenshots_[name] = frame;
    return *this;
}

GameRun& GameRun::Frames(long frames) {
    frames_ = frames;
    return *this;
}

GameRun& GameRun::Args(std::vector<std::string> args) {
    args_.insert(args_.end(), args.begin(), args.end());
    return *this;
}

GameRun& GameRun::ExpectErrors() {
    expectErrors_ = true;
    return *this;
}

GameRun& GameRun::TimeLimit(int seconds) {
    timeLimit_ = seconds;
    return *this;
}

fs::path GameRun::ShotPath(const std::string& name) const { return workDir_ / (name + ".png"); }

// Turns the collected settings into one shell command and runs it to its end. Script, screenshots,
// frames, arguments and ExpectErrors hold for one launch only; the time limit and the data folder
// carry over to the next, which lets a test launch once for a save, edit it and launch again.
LaunchResult GameRun::Launch() {
    std::string script = script_;
    // Without Frames the run lasts until its latest screenshot: pictures at 80 and 1400 give
    // --frames 1400, and no pictures give 1.
    long lastShot = 1;
    for (const auto& [name, frame] : screenshots_) {
        fs::remove(ShotPath(name));  // a picture left by an earlier launch must not pass for this one's
        script += "frame " + std::to_string(frame) + " screenshot " + ShotPath(name).string() + "\n";
        lastShot = std::max(lastShot, frame);
    }
    std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout " + std::to_string(timeLimit_) + " " +
                          Quote(std::string(POPSHOP_BINARY_DIR) + "/" + program_) + " --headless --data-dir " +
                          Quote(dataDir_.string()) + " --frames " + std::to_string(frames_.value_or(lastShot));
    if (!script.empty()) {
        const fs::path scriptFile = workDir_ / "script.txt";
        std::ofstream(scriptFile, std::ios::binary) << script;
        command += " --script " + Quote(scriptFile.string());
    }
    for (const auto& arg : args_) command += " " + Quote(arg);
    command += " 2>&1";

    // Cleared before the process starts, so a launch that fails to start doesn't leak its settings
    // into the next one either.
    script_.clear();
    screenshots_.clear();
    frames_.reset();
    args_.clear();
    const bool expectErrors = std::exchange(expectErrors_, false);

    LaunchResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot start " << command;
        return result;
    }
    std::array<char, 4096> buffer{};
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
    // The loop above has read the output up to its end, so the game can't be stuck on a full pipe
    // while pclose waits for it.
    const int status = pclose(pipe);
    // timeout(1) ends a run that outlives its limit with 124.
    if (WIFEXITED(status) && WEXITSTATUS(status) != 124) result.exitCode = WEXITSTATUS(status);
    // Only lines that begin with [error] count. The failure is non-fatal, so the caller still gets
    // the result and can print the output.
    if (!expectErrors) {
        std::istringstream lines(result.output);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("[error]", 0) == 0 && !popshop::testing::IsErrorByDesign(line)) ADD_FAILURE() << "the game logged an unexpected error: " << line;
    }
    return result;
}

std::optional<engine::render::Image> GameRun::ScreenshotImage(const std::string& name) const {
    if (!fs::exists(ShotPath(name))) return std::nullopt;
    return engine::render::Image::LoadFile(ShotPath(name));
}

// A missing picture or a point outside it fails the test without stopping it and returns a
// value-initialised colour. The image is loaded again on each call.
engine::render::Rgba8 GameRun::Pixel(const std::string& name, int x, int y) const {
    auto image = ScreenshotImage(name);
    if (!image) {
        ADD_FAILURE() << "no screenshot \"" << name << "\"";
        return {};
    }
    if (!image->Contains(x, y)) {
        ADD_FAILURE() << x << "," << y << " lies outside the " << image->width() << "x" << image->height()
                      << " screenshot \"" << name << "\"";
        return {};
    }
    return image->at(x, y);
}

std::optional<nlohmann::json> GameRun::ReadJson(const fs::path& relative) const {
    auto text = ReadText(dataDir_ / relative);
    if (!text) return std::nullopt;
    // With exceptions off, malformed text comes back as a discarded value, so a missing file and a
    // broken one both end as nullopt.
    nlohmann::json value = nlohmann::json::parse(*text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::optional<nlohmann::ordered_json> GameRun::StoreValue(TobrinStorageFilename file, const std::string& tag) const {
    auto text = ReadText(dataDir_ / (std::string(ToString(file)) + TobrinStorageManager::FileExtension));
    if (!text) return std::nullopt;
    for (const auto& entry : TobrinStorageManager::ParseEntries(*text))
        if (entry.tag == tag) return TobrinStorageManager::UnwrapValue(entry.data, tag);
    return std::nullopt;
}

engine::PreferenceStore GameRun::Preferences() const {
    return engine::PreferenceStore(dataDir_ / engine::kPreferencesFileName);
}

// Rewrites the whole store file but carries its other entries over. Call it between launches, on a
// record the game has already saved if the rest of that record matters.
void GameRun::WriteStoreValue(TobrinStorageFilename file, const std::string& tag, const nlohmann::ordered_json& value) {
    const fs::path path = dataDir_ / (std::string(ToString(file)) + TobrinStorageManager::FileExtension);
    std::vector<TobrinStorageManager::DataSet> entries;
    if (auto text = ReadText(path)) entries = TobrinStorageManager::ParseEntries(*text);
    // The value is stored as text in a one-element array: 5 becomes {"target":[5]}, the wrapping
    // that StoreValue has UnwrapValue take off.
    const std::string data = nlohmann::ordered_json{{"target", nlohmann::ordered_json::array({value})}}.dump();
    bool replaced = false;
    for (auto& entry : entries)
        if (entry.tag == tag) entry.data = data, replaced = true;
    if (!replaced) entries.push_back({tag, data});
    WriteFile(path.filename(), TobrinStorageManager::SerializeEntries(entries));
}

void GameRun::WriteFile(const fs::path& relative, const std::string& text) {
    const fs::path path = dataDir_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Each channel, alpha included, is compared on its own and the limit is inclusive: with tolerance
// 60, a red of 63 matches 3 to 123.
bool NearColor(engine::render::Rgba8 a, engine::render::Rgba8 b, int tolerance) {
    auto near = [&](int x, int y) { return std::abs(x - y) <= tolerance; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

}  // namespace popshop::e2e
