// Atomic file replacement with POSIX calls (open/write/fsync/rename), so each step's errno is
// known and a full disk is recognisable.
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <system_error>

#include <fmt/format.h>

namespace engine {
namespace {

// Replaces, reads and sets aside whole files. The inner helpers return a bare errno, with 0 for
// success, and the public functions turn it into a FileStatus through Fail, which adds the step
// and the path. This one process-wide value is the fault that FaultAt looks up before a step; when
// it matches, the step reports the chosen error in place of the real call, except that a write
// fault first writes half of the bytes.
std::optional<FileFault> g_fault;

// Callers pass the final path even while working on the temp file, so a fault for "save.json" also
// hits the writing of "save.json.tmp". On false, error is left alone; callers rely on it staying 0
// to know that errno holds the real cause.
bool FaultAt(FileStep step, const std::filesystem::path& file, int& error) {
    if (!g_fault || g_fault->step != step) return false;
    if (!g_fault->fileName.empty() && file.filename() != g_fault->fileName) return false;
    error = g_fault->error;
    return true;
}

std::string ErrorText(int error) {
    std::string text = std::generic_category().message(error);
    if (error == ENOSPC || error == EDQUOT) text += " (disk full)";
    return text;
}

FileStatus Fail(int error, std::string_view what, const std::filesystem::path& path) {
    return FileStatus::Failure(error, fmt::format("could not {} {}: {}", what, path.string(), ErrorText(error)));
}

// Writes every byte, retrying short writes and signals.
int WriteAll(int fd, std::string_view bytes, const std::filesystem::path& file) {
    int fault = 0;
    if (FaultAt(FileStep::WriteTemp, file, fault)) {
        // Ten bytes become five: they are really written below, and the fault is returned at the
        // end.
        bytes = bytes.substr(0, bytes.size() / 2);
    }
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // Drops what was accepted: if 100 of 300 bytes went out, the next round offers the
        // remaining 200.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return fault;
}

// `file` is the file whose change is flushed (for the test seam).
int SyncFolder(const std::filesystem::path& folder, const std::filesystem::path& file) {
    int fault = 0;
    if (FaultAt(FileStep::SyncFolder, file, fault)) return fault;
    // A bare file name has an empty parent path, which stands for the current directory.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    // The errno is kept before close() can change it.
    int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

}  // namespace

bool FileStatus::IsDiskFull() const { return error == ENOSPC || error == EDQUOT; }

FileStatus FileStatus::Failure(int error, std::string message) { return FileStatus{error, std::move(message)}; }

std::filesystem::path AtomicWriteTempPath(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    // Appends to the whole name rather than swapping the extension, so "save.json" and "save.bin"
    // get different temp files.
    temp += ".tmp";
    return temp;
}

FileStatus WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder = path.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) return Fail(ec.value(), "create the folder", folder);
    }

    const std::filesystem::path temp = AtomicWriteTempPath(path);
    int error = 0;
    if (FaultAt(FileStep::OpenTemp, path, error)) return Fail(error, "create", temp);
    // O_TRUNC discards the remains of an interrupted write. The mode ends up on the target too,
    // since the rename puts this very file in its place: only the owner can read and write it.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Fail(errno, "create", temp);

    FileStatus status;
    if ((error = WriteAll(fd, bytes, path)) != 0) {
        status = Fail(error, "write", temp);
    } else if (FaultAt(FileStep::SyncTemp, path, error) || ::fsync(fd) != 0) {
        status = Fail(error ? error : errno, "flush", temp);
    }
    // close() reports delayed write errors on some file systems (NFS, quotas).
    if (::close(fd) != 0 && status.ok()) status = Fail(errno, "write", temp);
    if (!status.ok()) {
        ::unlink(temp.c_str());
        return status;
    }

    // Both names are in the same folder and so normally on one file system, where rename() swaps
    // them in a single step.
    if (FaultAt(FileStep::Rename, path, error) || ::rename(temp.c_str(), path.c_str()) != 0) {
        status = Fail(error ? error : errno, "replace", path);
        ::unlink(temp.c_str());
        return status;
    }
    if ((error = SyncFolder(folder, path)) != 0) return Fail(error, "flush the folder of", path);
    return FileStatus::Ok();
}

FileContents ReadWholeFile(const std::filesystem::path& path) {
    FileContents result;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.status = Fail(errno, "read", path);
        return result;
    }
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            result.status = Fail(errno, "read", path);
            // Drops the part already read, so a failed read does not hand out a truncated file. An
            // empty file, by contrast, gives an ok status with no bytes.
            result.bytes.clear();
            break;
        }
        result.bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return result;
}

MovedAside MoveAsideAsCorrupt(const std::filesystem::path& path) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);

    MovedAside result;
    // Never replace an earlier damaged copy: two in the same second get -1, -2, ...
    for (int n = 0; n < 1000; ++n) {
        std::filesystem::path target = path;
        target += n == 0 ? fmt::format(".{}.corrupt", stamp) : fmt::format(".{}-{}.corrupt", stamp, n);
        std::error_code ec;
        if (std::filesystem::exists(target, ec)) continue;
        int error = 0;
        if (FaultAt(FileStep::MoveAside, path, error) || ::rename(path.c_str(), target.c_str()) != 0) {
            result.status = Fail(error ? error : errno, "move aside", path);
            return result;
        }
        // Set before the folder is flushed: if only the flush fails, the status is a failure but
        // movedTo still tells where the file went.
        result.movedTo = target;
        error = SyncFolder(path.parent_path(), path);
        if (error != 0) result.status = Fail(error, "flush the folder of", path);
        return result;
    }
    result.status = Fail(EEXIST, "move aside", path);
    return result;
}

// Passing nullopt switches the fault off again.
void SetFileFaultForTesting(std::optional<FileFault> fault) { g_fault = fault; }

}  // namespace engine
