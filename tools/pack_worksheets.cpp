// Build step: seals every authored worksheet data/master/<Name>.json into the resource
// <out>/Data/<Name> (the save's sealed-text form, under the key from the settings file) and
// writes <out>/Data/DownloadDate. A file that is not a JSON array of row objects fails the build
// with the file and the reason.
//   pack_worksheets SETTINGS_JSON MASTER_DIR OUT_DIR
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/SaveCipher.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Settings.h"

namespace fs = std::filesystem;

namespace {

// Returns an empty text when the worksheet is fine, else why it is not.
std::string CheckWorksheet(const std::string& text) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        return std::string("not valid JSON: ") + e.what();
    }
    // An empty array passes this test and the loop below, so a worksheet without rows is accepted,
    // while a single top-level object is refused.
    if (!root.is_array()) return "the worksheet must be a JSON array of rows";
    // Rows are counted from zero in the message: for [{}, 5] it names row 1.
    for (size_t i = 0; i < root.size(); ++i)
        if (!root[i].is_object()) return "row " + std::to_string(i) + " is not an object";
    return {};
}

// The file clock and the system clock may count from different epochs, so the time is carried over
// as its distance from now. A time one hour back gives -3600 s, which is added to the system
// clock's current time.
std::string ExportDate(fs::file_time_type newest) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        newest - fs::file_time_type::clock::now() + std::chrono::system_clock::now().time_since_epoch());
    std::time_t t = static_cast<std::time_t>(seconds.count());
    std::tm utc{};
    // UTC keeps the date independent of the build machine's time zone.
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d", &utc);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: pack_worksheets SETTINGS_JSON MASTER_DIR OUT_DIR\n");
        return 2;
    }
    try {
        // The settings have to be in place before the first Seal call, which takes its key from
        // them.
        engine::Settings::Use(engine::Settings::FromFile(argv[1]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pack_worksheets: %s\n", e.what());
        return 1;
    }
    const fs::path master = argv[2];
    const fs::path out = fs::path(argv[3]) / "Data";
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(master))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no specified order; sorting makes the order of work and of error
    // messages repeatable.
    std::sort(files.begin(), files.end());

    int failures = 0;
    fs::file_time_type newest{};
    for (const auto& file : files) {
        const auto contents = engine::ReadWholeFile(file);
        // Read errors and bad contents share one text, and empty means the file can be sealed. A
        // bad file is counted and skipped, so one run reports the others too.
        std::string problem = contents.status.ok() ? CheckWorksheet(contents.bytes) : contents.status.message;
        if (!problem.empty()) {
            std::fprintf(stderr, "%s: error: %s\n", file.string().c_str(), problem.c_str());
            ++failures;
            continue;
        }
        newest = std::max(newest, fs::last_write_time(file));
        std::string sealed;
        try {
            sealed = popshop::SaveCipher::Seal(contents.bytes);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: error: %s\n", file.string().c_str(), e.what());
            // Unlike a bad worksheet, a sealing error ends the run at once.
            return 1;
        }
        // The stem drops the extension, so Items.json becomes Data/Items.
        const auto status = engine::WriteFileAtomically(out / file.stem(), sealed);
        if (!status.ok()) {
            std::fprintf(stderr, "%s: error: %s\n", file.string().c_str(), status.message.c_str());
            ++failures;
        }
    }
    // After any failure DownloadDate is not written, though worksheets sealed earlier in the run
    // stay in the output folder.
    if (failures > 0) return 1;
    const auto status = engine::WriteFileAtomically(out / "DownloadDate", popshop::SaveCipher::Seal(ExportDate(newest)));
    if (!status.ok()) {
        std::fprintf(stderr, "pack_worksheets: %s\n", status.message.c_str());
        return 1;
    }
    return 0;
}
