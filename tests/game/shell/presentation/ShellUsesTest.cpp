// Where the game uses the presentation components now: the shell's buttons play the tap sound
// and the wallet's count rolls through a count-up label.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameRegistration.h"
#include "core/LocalCacheManager.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "shell/scenes/ShellScenes.h"
#include "shop/CoinManager.h"
#include "tests/game/shell/ShellTestSupport.h"
#include "tests/game/shell/presentation/PresentationTestSupport.h"

namespace popshop {
namespace {

// Checks, in a fully built main screen, that a press on a header or footer button starts one more
// tap effect and that the wallet's label passes through the values between its old and new count.
// SetUp redirects the resource root and clears the saved data, then registers the game, creates
// the managers and loads the scene last, since components in the scene read from those managers.
// TearDown clears the data again and restores the root, because both are static state that would
// reach the next test.
class ShellUses : public testing::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        previousRoot = engine::Resources::root();
        engine::Resources::SetRoot(POPSHOP_RESOURCE_DIR);  // the shipped worksheets
        LocalCacheManager::Clear();
        RegisterGame();  // the shop's wallet and gauge in the header
        testing::RegisterEmptyScenes();
        engine::SceneManager::RegisterScene(ToString(GameScenes::Main),
                                            [](engine::Scene& scene) { BuildMainScreenFrame(scene, GameScenes::Main); });
        auto& transitions = testing::MakeTransitionManager();
        transitions.gameObject().AddComponent<SpreadsheetDataManager>();  // the header's heart gauge reads its levels
        sound = &transitions.gameObject().AddComponent<SoundManager>();
        transitions.gameObject().AddComponent<VibrationManager>();
        engine::SceneManager::LoadScene(ToString(GameScenes::Main));
        rt.StepFrames(3);
    }
    void TearDown() override {
        LocalCacheManager::Clear();
        engine::Resources::SetRoot(previousRoot);
        PresentationFixture::TearDown();
    }
    std::filesystem::path previousRoot;
    // Each name comparison adds 0 or 1, so other effects in the list don't count.
    int Taps() const {
        int taps = 0;
        for (const auto& playing : sound->SESources()) taps += playing.Name() == "se_ButtonTap";
        return taps;
    }
};

TEST_F(ShellUses, HeaderAndFooterButtonsPlayTheTapSound) {
    for (const char* name : {"SettingButton", "InformationButton", "Button_Field"}) {
        auto* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        // Taken anew for each button, because sources from earlier presses may still be listed.
        const int before = Taps();
        object->GetComponent<engine::ui::Button>()->Press();
        EXPECT_EQ(Taps(), before + 1) << name;
    }
}

TEST_F(ShellUses, TheWalletRollsToItsNewCount) {
    CoinManager& wallet = CoinManager::Instance();
    ASSERT_TRUE(wallet.coinCountText);
    wallet.ChangeCoin(1000);
    // No frame has run since ChangeCoin, so this text is set at once. The trailing spaces belong
    // to it.
    EXPECT_EQ(wallet.coinCountText->text(), "1000    ");
    wallet.AddCoin(500);
    // 12 frames are 0.2 s at 60 frames a second, which is inside the roll: the shown count must
    // lie strictly between 1000 and 1500.
    rt.StepFrames(12);
    EXPECT_GT(wallet.ShownCoin(), 1000);
    EXPECT_LT(wallet.ShownCoin(), 1500);
    rt.StepSeconds(0.6f);
    EXPECT_EQ(wallet.coinCountText->text(), "1500    ");
    EXPECT_EQ(wallet.OwnCoin(), 1500);
    wallet.SubCoin(1500);
    rt.StepSeconds(0.6f);
    EXPECT_EQ(wallet.coinCountText->text(), "0    ");
}

}  // namespace
}  // namespace popshop
