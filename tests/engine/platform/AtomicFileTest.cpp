// Atomic writes keep the old file whole whatever step fails, and a full disk is recognisable.
#include <gtest/gtest.h>

#include <cerrno>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlatformTestSupport.h"

namespace {

using engine::FileStep;
using platform_test::ReadText;
using platform_test::ScopedFileFault;
using platform_test::TempFolder;
using platform_test::WriteText;

// Works on real files in temporary folders and makes single steps fail on purpose. A write opens a
// temporary file, fills it, syncs it, renames it over the target and then syncs the folder, so the
// new content takes the old one's place only at the rename. Failures come back as a status with an
// errno and a message instead of an exception. A ScopedFileFault makes one named step fail with a
// chosen errno for as long as the object lives.
TEST(WriteFileAtomically, ReplacesTheFileAndCreatesMissingFolders) {
    TempFolder folder;
    const auto file = folder / "saves/deep/store.json";
    ASSERT_TRUE(engine::WriteFileAtomically(file, "first").ok());
    ASSERT_TRUE(engine::WriteFileAtomically(file, std::string(200'000, 'x')).ok());
    EXPECT_EQ(ReadText(file), std::string(200'000, 'x'));
    EXPECT_FALSE(std::filesystem::exists(engine::AtomicWriteTempPath(file)));
}

TEST(WriteFileAtomically, AFailureAtAnyStepLeavesTheOldFileWhole) {
    struct Case {
        FileStep step;
        int error;
        bool newContentInPlace;  // the rename already happened when the folder flush fails
    };
    // The rows follow the order in which the steps run, each with an errno that step can really
    // meet, such as EXDEV for a rename across file systems.
    for (auto [step, error, newContentInPlace] : {Case{FileStep::OpenTemp, EACCES, false},
                                                  {FileStep::WriteTemp, ENOSPC, false},
                                                  {FileStep::SyncTemp, EIO, false},
                                                  {FileStep::Rename, EXDEV, false},
                                                  {FileStep::SyncFolder, EIO, true}}) {
        TempFolder folder;
        const auto file = folder / "store.json";
        WriteText(file, "old content");
        engine::FileStatus status;
        {
            // The inner scope ends the fault before the checks below touch the files; status is
            // declared outside so that it survives.
            ScopedFileFault fault({step, error});
            status = engine::WriteFileAtomically(file, "new content, longer than the old");
        }
        SCOPED_TRACE(status.message);
        EXPECT_FALSE(status.ok());
        EXPECT_EQ(status.error, error);
        // The message has to say where the write failed, so the path must appear in it.
        EXPECT_NE(status.message.find(folder.path().string()), std::string::npos);
        // A failed status does not always mean the old content is still there: after a failed
        // folder sync the new content is in place, only not confirmed as durable.
        EXPECT_EQ(ReadText(file), newContentInPlace ? "new content, longer than the old" : "old content");
        EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"store.json"}) << "no temp file is left behind";
    }
}

TEST(FileStatus, RecognisesAFullDisk) {
    struct Case {
        int error;
        bool full;
    };
    // EDQUOT, a used-up quota, counts as full because freeing space helps there too. Zero, no
    // error at all, does not.
    for (auto [error, full] : {Case{ENOSPC, true}, {EDQUOT, true}, {EACCES, false}, {EIO, false}, {0, false}}) {
        EXPECT_EQ(engine::FileStatus::Failure(error, "x").IsDiskFull(), full) << error;
    }
    TempFolder folder;
    // The same check through a whole write: the errno of the failing step must reach the status
    // unchanged.
    ScopedFileFault fault({FileStep::WriteTemp, ENOSPC});
    engine::FileStatus status = engine::WriteFileAtomically(folder / "store.json", "bytes");
    EXPECT_TRUE(status.IsDiskFull());
    EXPECT_NE(status.message.find("disk full"), std::string::npos) << status.message;
}

TEST(ReadWholeFile, ReadsBytesAndReportsAMissingFile) {
    TempFolder folder;
    // The length is given because the string would otherwise end at the zero byte. With 0xff in it
    // the content is not valid UTF-8 either, so it must be read as plain bytes.
    std::string bytes("a\0b\xff\n", 5);
    WriteText(folder / "f", bytes);
    EXPECT_EQ(engine::ReadWholeFile(folder / "f").bytes, bytes);

    engine::FileContents missing = engine::ReadWholeFile(folder / "missing");
    EXPECT_EQ(missing.status.error, ENOENT);
    // Linux lets a folder be opened for reading and fails only the read itself, with EISDIR.
    EXPECT_EQ(engine::ReadWholeFile(folder.path()).status.error, EISDIR);
}

TEST(MoveAsideAsCorrupt, KeepsEveryDamagedCopy) {
    TempFolder folder;
    const auto file = folder / "store.json";
    // The same file name is moved aside three times in quick succession, so the new name needs
    // more than a coarse time stamp to stay unique.
    for (std::string content : {"first", "second", "third"}) {
        WriteText(file, content);
        engine::MovedAside result = engine::MoveAsideAsCorrupt(file);
        ASSERT_TRUE(result.status.ok()) << result.status.message;
        EXPECT_EQ(ReadText(result.movedTo), content);
        EXPECT_EQ(result.movedTo.extension(), ".corrupt");
        // rfind with position 0 tests for a prefix: the copy keeps the original name in front.
        EXPECT_EQ(result.movedTo.filename().string().rfind("store.json.", 0), 0u);
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(folder.FileNames().size(), 3u);
}

TEST(MoveAsideAsCorrupt, ReportsAFailedMoveAndLeavesTheFile) {
    TempFolder folder;
    engine::MovedAside missing = engine::MoveAsideAsCorrupt(folder / "missing");
    EXPECT_EQ(missing.status.error, ENOENT);
    // On failure movedTo stays empty, so it is meaningful only when the status is ok.
    EXPECT_TRUE(missing.movedTo.empty());

    WriteText(folder / "store.json", "damaged");
    ScopedFileFault fault({FileStep::MoveAside, EACCES});
    engine::MovedAside refused = engine::MoveAsideAsCorrupt(folder / "store.json");
    EXPECT_EQ(refused.status.error, EACCES);
    EXPECT_TRUE(refused.movedTo.empty());
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"store.json"});
}

}  // namespace
