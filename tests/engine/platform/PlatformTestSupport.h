// Test helpers for the platform layer: a temp folder removed afterwards, captured log lines,
// and small file helpers.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlatformLog.h"

namespace platform_test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "popshop-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

// Makes file operations fail at one step while alive.
struct ScopedFileFault {
    explicit ScopedFileFault(engine::FileFault fault) { engine::SetFileFaultForTesting(fault); }
    ~ScopedFileFault() { engine::SetFileFaultForTesting(std::nullopt); }
};

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Collects every log line while alive.
class CapturedLog {
public:
    CapturedLog() {
        previous_ = engine::platform_log::SetSink(
            [this](engine::platform_log::Level level, std::string_view line) { lines.push_back({level, std::string(line)}); });
    }
    ~CapturedLog() { engine::platform_log::SetSink(previous_); }

    bool Contains(const std::string& text) const {
        for (const auto& line : lines) {
            if (line.text.find(text) != std::string::npos) return true;
        }
        return false;
    }
    int Count(engine::platform_log::Level level) const {
        int count = 0;
        for (const auto& line : lines) count += line.level == level;
        return count;
    }

    struct Line {
        engine::platform_log::Level level;
        std::string text;
    };
    std::vector<Line> lines;

private:
    engine::platform_log::Sink previous_;
};

}  // namespace platform_test
