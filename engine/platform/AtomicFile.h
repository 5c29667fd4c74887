// Files in the data folder written so that a crash at any moment leaves either the old or the
// new content, never a mix: the bytes go to "<name>.tmp" beside the target, are flushed to disk,
// renamed over the target, and the folder is flushed so the rename itself survives a power cut.
// Also whole-file reads and moving a damaged file aside so it is kept for inspection.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Outcome of a file operation: ok, or the errno of the failing step with a readable message
// ("could not write /d/preferences.json.tmp: No space left on device").
struct FileStatus {
    int error = 0;
    std::string message;

    bool ok() const { return error == 0; }
    bool IsDiskFull() const;  // ENOSPC or EDQUOT: the disk or the user's quota is full

    static FileStatus Ok() { return {}; }
    static FileStatus Failure(int error, std::string message);
};

// Name of the temp file an atomic write of `path` goes through; a file of that name found at
// start-up is the remains of an interrupted write.
std::filesystem::path AtomicWriteTempPath(const std::filesystem::path& path);

// Replaces `path` with `bytes` atomically, creating the parent folders when missing. On failure
// the old file is untouched and the temp file is removed.
FileStatus WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

struct FileContents {
    FileStatus status;  // ENOENT when the file does not exist
    std::string bytes;
};
FileContents ReadWholeFile(const std::filesystem::path& path);

struct MovedAside {
    FileStatus status;
    std::filesystem::path movedTo;  // "<name>.<UTC yyyymmddThhmmssZ>[-n].corrupt" beside it
};
// Renames a damaged file out of the way so a fresh one can be written without losing it.
MovedAside MoveAsideAsCorrupt(const std::filesystem::path& path);

// Test seam: makes file operations fail at one step with the given errno, as a full disk, a
// crash or a locked folder would. A failure at WriteTemp comes after half of the bytes.
enum class FileStep { OpenTemp, WriteTemp, SyncTemp, Rename, SyncFolder, MoveAside };
struct FileFault {
    FileStep step;
    int error;
    std::string fileName = {};  // only the file of this name fails ("" = every file)
};
void SetFileFaultForTesting(std::optional<FileFault> fault);

}  // namespace engine
