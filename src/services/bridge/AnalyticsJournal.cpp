// Appending journal lines to the data folder's analytics file.
#include "services/bridge/AnalyticsJournal.h"

#include <cstdio>
#include <mutex>

#include "core/GameClock.h"
#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"

namespace popshop {
namespace {

// Appends one JSON line per recorded call to a file kept open between calls. Write builds its text
// first, then takes the lock, switches files if the data folder's path has changed, writes and
// flushes. Path, handle and failure flag are shared state, so they must be touched only with the
// lock held, as Close does too.
struct OpenFile {
    std::filesystem::path path;
    std::FILE* file = nullptr;
    bool failed = false;  // reported once per path

    ~OpenFile() { CloseFile(); }
    void CloseFile() {
        if (file) std::fclose(file);
        file = nullptr;
    }
};

OpenFile& Journal() {
    static OpenFile journal;
    return journal;
}

std::mutex& JournalLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

std::filesystem::path AnalyticsJournal::File() {
    try {
        // A logic_error here means there is no data folder; the empty path returned then tells
        // Write to do nothing.
        return engine::DataFolder::Path() / FileName;
    } catch (const std::logic_error&) {
        return {};
    }
}

void AnalyticsJournal::Write(const std::string& to, const std::string& call, const nlohmann::json& args) {
    const std::filesystem::path path = File();
    if (path.empty()) return;
    nlohmann::ordered_json line;
    line["time"] = GameClock::UtcNow().ToXmlString();
    line["to"] = to;
    line["call"] = call;
    line["args"] = args;
    // The replace handler substitutes invalid UTF-8, where the default one would throw out of
    // Write.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::lock_guard guard(JournalLock());
    OpenFile& journal = Journal();
    if (journal.path != path) {
        journal.CloseFile();
        journal.path = path;
        // A new path gets its own attempt to open and its own single warning.
        journal.failed = false;
    }
    if (!journal.file && !journal.failed) {
        journal.file = std::fopen(path.c_str(), "ae");
        if (!journal.file) {
            journal.failed = true;
            engine::Log::Warning("cannot write " + path.string());
        }
    }
    if (!journal.file) return;
    std::fwrite(text.data(), 1, text.size(), journal.file);
    std::fflush(journal.file);
}

void AnalyticsJournal::Close() {
    std::lock_guard guard(JournalLock());
    Journal().CloseFile();
    // Forgetting the path makes the next Write see a change, which also resets failed.
    Journal().path.clear();
}

}  // namespace popshop
