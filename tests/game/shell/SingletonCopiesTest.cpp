// Which managers destroy a second copy of themselves: the sound, vibration, fade and touch
// effect managers (and the wallet and worksheets) do; scene switching, tutorials, the back key,
// the progress observer and the shop floor keep every copy.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "engine/core/TestRuntime.h"
#include "core/SpreadsheetDataManager.h"
#include "market/Market.h"
#include "shell/BackButtonManager.h"
#include "shell/SoundManager.h"
#include "shell/TransitionManager.h"
#include "shell/TutorialManager.h"
#include "shell/VibrationManager.h"
#include "shell/presentation/FadeManager.h"
#include "shell/presentation/TouchEffectManager.h"
#include "shop/GameDataObserver.h"
#include "tests/game/StoreFixture.h"

namespace popshop {
namespace {

// Supplies what the managers need in order to start: the store record, the shipped resources and a
// worksheet manager. The root is switched before the worksheet manager is added, and restored
// before the base fixture is torn down.
class SingletonCopies : public testing::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        previousRoot_ = engine::Resources::root();
        engine::Resources::SetRoot(POPSHOP_RESOURCE_DIR);  // the tutorials read their worksheet
        // Because of this copy, the "worksheets" case below actually creates the second and third
        // ones. Its result still holds, as the newest copy has to go.
        engine::GameObject::Create("Sheets").AddComponent<SpreadsheetDataManager>();
    }
    void TearDown() override {
        engine::Resources::SetRoot(previousRoot_);
        StoreFixture::TearDown();
    }
    engine::TestRuntime rt;
    std::filesystem::path previousRoot_;
};

// Tells whether the later of two copies is still there after a frame. The helper removes neither
// copy, so each type should be tried only once per test.
template <class T>
bool SecondCopySurvives(engine::TestRuntime& rt) {
    engine::GameObject::Create("First").AddComponent<T>();
    // A handle turns empty when its object is destroyed, where a plain pointer would be left
    // dangling and could not be tested.
    engine::Handle<T> second = &engine::GameObject::Create("Second").AddComponent<T>();
    // Gives the new components their first frame and lets a requested destruction take effect.
    rt.StepFrame();
    return static_cast<bool>(second);
}

TEST_F(SingletonCopies, OnlyTheListedManagersDestroyASecondCopy) {
    struct Case {
        const char* name;
        // Kept as a function so that the copies are created only when the loop reaches the case,
        // one type after another.
        std::function<bool()> survives;
        bool want;
    };
    const Case cases[] = {
        {"sound", [&] { return SecondCopySurvives<SoundManager>(rt); }, false},
        {"vibration", [&] { return SecondCopySurvives<VibrationManager>(rt); }, false},
        {"fade", [&] { return SecondCopySurvives<FadeManager>(rt); }, false},
        {"touch effect", [&] { return SecondCopySurvives<TouchEffectManager>(rt); }, false},
        {"worksheets", [&] { return SecondCopySurvives<SpreadsheetDataManager>(rt); }, false},
        {"scene switching", [&] { return SecondCopySurvives<TransitionManager>(rt); }, true},
        {"tutorials", [&] { return SecondCopySurvives<TutorialManager>(rt); }, true},
        {"back key", [&] { return SecondCopySurvives<BackButtonManager>(rt); }, true},
        {"progress observer", [&] { return SecondCopySurvives<GameDataObserver>(rt); }, true},
        {"shop floor", [&] { return SecondCopySurvives<Market>(rt); }, true},
    };
    // The name is printed on a mismatch, since the two booleans alone would not tell which manager
    // failed.
    for (const Case& c : cases) EXPECT_EQ(c.survives(), c.want) << c.name;
}

}  // namespace
}  // namespace popshop
