// Which folder the saves go to, and that it is created on demand.
#include <gtest/gtest.h>

#include "engine/platform/DataFolder.h"
#include "engine/platform/PlatformTestSupport.h"

namespace {

using engine::DataFolderSources;
using std::nullopt;

// Checks the choice of folder as a function of given sources, then the process-wide folder set by
// Use and created by Ensure. The sources are, in order, the argument, the XDG data folder and the
// home folder, each optional. The argument is taken as the folder itself, while the other two get
// the program's subfolder appended. An empty or relative XDG value falls through to home.
TEST(ResolveDataFolder, FollowsTheArgumentThenXdgThenHome) {
    struct Case {
        const char* name;
        DataFolderSources sources;
        std::string want;
    };
    const Case cases[] = {
        {"argument wins", {"/saves/d", "/xdg", "/home/p"}, "/saves/d"},
        {"argument is normalised", {"/saves/./d/../e", nullopt, nullopt}, "/saves/e"},
        {"xdg", {nullopt, "/xdg", "/home/p"}, "/xdg/popshop"},
        {"home", {nullopt, nullopt, "/home/p"}, "/home/p/.local/share/popshop"},
        {"empty xdg falls through", {nullopt, "", "/home/p"}, "/home/p/.local/share/popshop"},
        {"relative xdg is ignored", {nullopt, "data", "/home/p"}, "/home/p/.local/share/popshop"},
    };
    for (const auto& [name, sources, want] : cases) {
        EXPECT_EQ(engine::ResolveDataFolder(sources), std::filesystem::path(want)) << name;
    }
}

TEST(ResolveDataFolder, MakesARelativeArgumentAbsolute) {
    // A relative argument is resolved against the current folder, unlike a relative XDG value,
    // which is ignored.
    EXPECT_EQ(engine::ResolveDataFolder({"rel/dir", nullopt, nullopt}),
              (std::filesystem::current_path() / "rel/dir").lexically_normal());
}

TEST(ResolveDataFolder, RefusesWhatGivesNoFolder) {
    struct Case {
        const char* name;
        DataFolderSources sources;
    };
    // An empty argument is an error even though XDG and home would both do: once given, the
    // argument is never replaced by another source. In the last row the relative XDG value is
    // skipped and the empty home counts as none.
    for (const auto& [name, sources] : {Case{"empty argument", {"", "/xdg", "/home/p"}},
                                        Case{"nothing known", {nullopt, nullopt, nullopt}},
                                        Case{"only a relative xdg", {nullopt, "data", ""}}}) {
        EXPECT_THROW(engine::ResolveDataFolder(sources), engine::DataFolderError) << name;
    }
}

TEST(DataFolder, IsCreatedOnDemand) {
    platform_test::TempFolder temp;
    engine::DataFolder::Use(temp / "a/b/popshop");
    EXPECT_EQ(engine::DataFolder::Path(), temp / "a/b/popshop");
    // Three levels are missing here, so the parents have to be created too.
    ASSERT_TRUE(engine::DataFolder::Ensure().ok());
    EXPECT_TRUE(std::filesystem::is_directory(temp / "a/b/popshop"));
    EXPECT_TRUE(engine::DataFolder::Ensure().ok()) << "an existing folder is fine";

    platform_test::WriteText(temp / "file", "x");
    // A plain file in the folder's place cannot become a folder; Ensure returns that as a status
    // and does not throw.
    engine::DataFolder::Use(temp / "file");
    engine::FileStatus status = engine::DataFolder::Ensure();
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.message.find("data folder"), std::string::npos);
}

}  // namespace
