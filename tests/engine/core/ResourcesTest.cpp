// Resources: text by extension-less path under the root, missing is none, and paths that could
// leave the root are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"

namespace {

namespace fs = std::filesystem;
using engine::Resources;

class ResourcesTest : public ::testing::Test {
protected:
    // The resource root is static state, so the old one is kept to be put back at the end.
    ResourcesTest() : previous_(Resources::root()) {
        // The process id in the folder name keeps test processes that run at the same time out of
        // each other's files.
        root_ = fs::path(::testing::TempDir()) / ("popshop_resources_" + std::to_string(::getpid()));
        fs::create_directories(root_ / "Data");
        Write("Data/ShopData.json", "[{\"id\":1}]");
        Write("Data/DownloadDate", "2024-01-01");
        Write("secret.txt", "outside");
        // The root itself contains "..", which is accepted: the path rules apply to the requested
        // paths, not to the root.
        Resources::SetRoot(root_ / "Data" / "..");
    }
    ~ResourcesTest() override {
        // The old root comes back before the folder is deleted, so the root does not point at a
        // folder that is gone.
        Resources::SetRoot(previous_);
        fs::remove_all(root_);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it. It creates no folders, so the parent must exist.
    void Write(const std::string& relative, const std::string& text) { std::ofstream(root_ / relative) << text; }

    fs::path root_;
    fs::path previous_;
};

TEST_F(ResourcesTest, TextIsFoundWithOrWithoutAnExtension) {
    EXPECT_EQ(Resources::LoadText("Data/ShopData"), "[{\"id\":1}]");
    EXPECT_EQ(Resources::LoadText("Data/DownloadDate"), "2024-01-01");
    EXPECT_EQ(Resources::LoadText("Data/Missing"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("Data"), std::nullopt) << "a folder is not a text";
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheRootAreRefused) {
    using namespace std::string_literals;
    // The s suffix keeps the full length of the literal with the embedded zero character, which a
    // plain C string would cut to "Data/Shop". Empty paths and empty path parts are refused as
    // well.
    for (std::string path : {"../secret"s, "Data/../../etc/passwd"s, "/etc/passwd"s, "Data\\ShopData"s,
                             "Data/Shop\0Data"s, ""s, "Data//ShopData"s, "Data/"s, ".."s}) {
        // A refused path throws, whereas a well-formed path with nothing behind it gives an empty
        // result.
        EXPECT_THROW(Resources::LoadText(path), engine::ResourcePathError) << path;
        EXPECT_THROW(Resources::LoadTemplate(path), engine::ResourcePathError) << path;
    }
    EXPECT_NO_THROW(Resources::CheckPath("Popcorns/0001"));
    // A single dot inside a name is allowed.
    EXPECT_NO_THROW(Resources::CheckPath("Sounds/SE/pop.v2"));
}

TEST_F(ResourcesTest, TemplatesAreFoundByTheirPath) {
    // The name is the last part of the path. Lookup returns the registered template itself, not a
    // copy, as the address comparison shows.
    const auto& registered = engine::ObjectTemplates::Register("Machines/Harvester", nullptr);
    EXPECT_EQ(registered.name, "Harvester");
    EXPECT_EQ(Resources::LoadTemplate("Machines/Harvester"), &registered);
    EXPECT_EQ(Resources::LoadTemplate("Machines/Missing"), nullptr);
    EXPECT_THROW(engine::ObjectTemplates::Register("../Harvester", nullptr), engine::ResourcePathError);
    engine::ObjectTemplates::Unregister("Machines/Harvester");
    EXPECT_EQ(Resources::LoadTemplate("Machines/Harvester"), nullptr);
}

}  // namespace
