// One run of the shop's sale tick over every row of the shipped worksheet, per iteration: the
// shopping screen loaded as the game builds it (all listed rows), in the hourly sale, so each
// tick writes the countdown and gives every row its sale price again (name, price, picture,
// buttons). The goal is 0.5 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/GameDataManager.h"
#include "core/LocalCacheManager.h"
#include "core/TobrinStorageManager.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/TestRuntime.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "app/GameRegistration.h"
#include "shop/ShopHeaderTabView.h"
#include "shop/ShopListView.h"

namespace {

void BM_ShopSaleTickOverAllRows(benchmark::State& state) {
    using namespace popshop;
    const auto folder = std::filesystem::temp_directory_path() / "popshop-shop-sale-bench";
    std::filesystem::create_directories(folder);
    engine::DataFolder::Use(folder);
    engine::PlayerPrefs::Use(std::make_shared<engine::PreferenceStore>(folder / "preferences.json"));
    TobrinStorageManager::Reset();
    GameDataManager::ResetForTesting();
    engine::Resources::SetRoot(POPSHOP_RESOURCE_DIR);
    {
        engine::TestRuntime runtime;
        engine::ui::UiSystem ui;
        runtime.clock().SetUtcNow(engine::DateTime(2027, 1, 5, 12, 10, 0).Ticks());  // the default sale hour
        engine::StartupHooks::Clear();
        RegisterGame();
        engine::StartupHooks::RunAll();
        GameData& data = GameDataManager::GameData();
        data.FinishedFlags = data.FinishedFlags | TutorialFlag::FirstPlay | TutorialFlag::Shopping;
        data.coin = 500;
        engine::SceneManager::LoadScene("shopping");
        runtime.StepFrames(3);
        auto* tab = engine::GameObject::Find("MaterialTab")->GetComponent<ShopHeaderTabView>();
        const auto rows = engine::Object::FindObjectOfType<ShopListView>()->ItemViews().size();

        for (auto _ : state) tab->Tick();
        state.counters["rows"] = static_cast<double>(rows);
    }
    engine::Screen::Reset();
    engine::StartupHooks::Clear();
    LocalCacheManager::Clear();
    TobrinStorageManager::Reset();
    engine::PlayerPrefs::Use(nullptr);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ShopSaleTickOverAllRows)->Unit(benchmark::kMicrosecond);

}  // namespace
