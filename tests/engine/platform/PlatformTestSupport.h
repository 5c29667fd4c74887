// Test helpers for the platform layer: a temp folder removed afterwards, an injected file
// failure, and small file helpers.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Settings.h"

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

// Installs settings from a JSON text while alive; the previous settings come back after.
class ScopedSettings {
public:
    explicit ScopedSettings(const std::string& json) : previous_(engine::Settings::Current()) {
        engine::Settings::Use(engine::Settings::FromJsonText(json, "test settings"));
    }
    ~ScopedSettings() { engine::Settings::Use(previous_); }
    ScopedSettings(const ScopedSettings&) = delete;
    ScopedSettings& operator=(const ScopedSettings&) = delete;

private:
    engine::Settings previous_;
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

}  // namespace platform_test
