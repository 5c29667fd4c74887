// The publisher layer's start: its hook installs the desktop bridge unless one is installed,
// makes one persistent root that switches the publisher log on and starts analytics and ads
// once, and later scene loads neither add a root nor start them again.
#include <gtest/gtest.h>

#include "PublisherTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "services/QuenlorManager.h"
#include "services/TimeValidator.h"
#include "services/bridge/DesktopAdBridge.h"

namespace popshop {
namespace {

class PublisherStart : public testing::PublisherRunTest {
protected:
    void SetUp() override {
        PublisherRunTest::SetUp();
        host->networkReachable = false;  // the clock check ends at once
        LogTool::logFlg = false;
        RegisterPublisherRoot();
        for (const char* scene : {"First", "Second"}) engine::SceneManager::RegisterScene(scene, [](engine::Scene&) {});
    }
};

TEST_F(PublisherStart, OneRootStartsAnalyticsAndAdsOnceAcrossSceneLoads) {
    QuenlorInitializeEngineSettings::Initialize();
    EXPECT_TRUE(LogTool::logFlg) << "the publisher log is on at every start";
    EXPECT_EQ(InstalledAdBridge(), bridge) << "a test's bridge stays";
    for (const char* scene : {"First", "Second"}) {
        engine::SceneManager::LoadScene(scene);
        runtime->StepFrames(2);
    }
    EXPECT_EQ(engine::Object::FindObjectsOfType<QuenlorManager>().size(), 1u);
    ASSERT_NE(engine::GameObject::Find("QuenlorManager"), nullptr);
    EXPECT_NE(engine::GameObject::Find("QuenlorManager")->GetComponent<TimeValidator>(), nullptr);
    EXPECT_EQ(bridge->CallsOf("init").size(), 1u);
    EXPECT_EQ(bridge->CallsOf("statsInitOnlineConfig").size(), 1u);
    ASSERT_EQ(bridge->CallsOf("quenlorEventLog").size(), 1u);
    EXPECT_EQ(bridge->CallsOf("quenlorEventLog")[0].args, (nlohmann::json{"Basic", "Pre_start", "Pre_start", ""}));
    EXPECT_EQ(TimeValidator::Instance().result, TimeValidationResult::OffLine);
}

TEST_F(PublisherStart, WithoutABridgeTheDesktopOneIsInstalled) {
    UseAdBridge(nullptr);
    UseStatsBridge(nullptr);
    QuenlorInitializeEngineSettings::Initialize();
    EXPECT_NE(std::dynamic_pointer_cast<DesktopAdBridge>(InstalledAdBridge()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<DesktopAdBridge>(InstalledStatsBridge()), nullptr);
    const auto lines = JournalLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0]["call"], "statsInitOnlineConfig");
}

}  // namespace
}  // namespace popshop
