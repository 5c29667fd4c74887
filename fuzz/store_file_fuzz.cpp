// libFuzzer target for the tagged file store's reader: the input is the body of a store file on
// disk, read the way the game reads it (once, on first use) from the settings file, which falls
// back to an empty list when damaged, or the main file, which reports the damage. Every tag's
// value is then loaded as each type the game keeps. A body that reads as an entry list must
// write back and read again to the same entries, and a save must keep the other entries.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/TobrinStorageManager.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "fuzz/FuzzSupport.h"

namespace {

using popshop::StorageError;
using popshop::TobrinStorageFilename;
using popshop::TobrinStorageManager;

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

template <class T>
void TryLoad(TobrinStorageFilename file, const std::string& tag) {
    try {
        (void)TobrinStorageManager::Load<T>(file, tag);
    } catch (const StorageError&) {
    }
}

bool SameEntries(const std::vector<TobrinStorageManager::DataSet>& a,
                 const std::vector<TobrinStorageManager::DataSet>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].tag != b[i].tag || a[i].data != b[i].data) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    static const bool ready = [] {
        // In memory where there is a tmpfs: every write is flushed to disk, which would make the
        // fuzzer crawl.
        const std::filesystem::path shm = "/dev/shm";
        const auto base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        const auto folder = base / ("popshop-store-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::DataFolder::Use(folder);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(engine::DataFolder::Path(), ignored);
        });
        return true;
    }();
    (void)ready;
    uint8_t selector = 0;
    std::string_view input;
    if (!fuzz::Split(data, size, selector, input)) return 0;
    const auto file = selector % 2 ? TobrinStorageFilename::Main_Data : TobrinStorageFilename::Settings_Data;
    const std::string body(input);
    if (!engine::WriteFileAtomically(TobrinStorageManager::FilePath(file), body).ok()) return 0;
    TobrinStorageManager::Reset();

    std::vector<TobrinStorageManager::DataSet> entries;
    bool readable = true;
    try {
        entries = TobrinStorageManager::ParseEntries(body);
    } catch (const std::exception&) {
        readable = false;
    }
    try {
        (void)TobrinStorageManager::Exists(file, "");
    } catch (const StorageError&) {
        Check(!readable && file == TobrinStorageFilename::Main_Data);  // only a damaged main file complains
        return 0;
    }
    if (!readable) return 0;

    for (const auto& entry : entries) {
        Check(TobrinStorageManager::Exists(file, entry.tag));
        TryLoad<bool>(file, entry.tag);
        TryLoad<float>(file, entry.tag);
        TryLoad<int>(file, entry.tag);
        TryLoad<std::string>(file, entry.tag);
    }
    Check(SameEntries(TobrinStorageManager::ParseEntries(TobrinStorageManager::SerializeEntries(entries)), entries));

    // A save rewrites the whole file: the entries read come back, with the new value.
    try {
        TobrinStorageManager::Save<std::string>(file, "fuzz", "saved");
    } catch (const StorageError&) {
        return 0;
    }
    TobrinStorageManager::Reset();
    Check(TobrinStorageManager::Load<std::string>(file, "fuzz") == "saved");
    for (const auto& entry : entries)
        if (entry.tag != "fuzz") Check(TobrinStorageManager::Exists(file, entry.tag));
    return 0;
}
