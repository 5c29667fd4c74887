// The cooker's collection dialog.
#include "kitchen/AutoCookCompleteView.h"

#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/LocalCacheManager.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/core/Routine.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "kitchen/AutoCookCaution.h"
#include "kitchen/CookingResult.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"

namespace popshop {

namespace {

// The container is shown again once its layout has been rebuilt for the tiles now shown.
engine::Routine RebuildAtEndOfFrame(engine::Handle<engine::Transform> container) {
    // The wait lets this frame's tile changes finish first, so the rebuild measures the tiles that
    // remain shown.
    co_await engine::WaitForEndOfFrame();
    auto* shown = container.get();
    // The container can be destroyed during the wait. The coroutine holds a handle rather than a
    // pointer, so it notices this and stops.
    if (!shown) co_return;
    if (auto* rect = shown->gameObject().GetComponent<engine::ui::RectTransform>())
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    shown->SetLocalScale(engine::Vector3::one());
}

}  // namespace

void AutoCookCompleteView::ShowDialog(std::function<void()> onClose) {
    // The action travels through the cache because the dialog lives in a scene of its own. Start's
    // handlers, or the warning dialog's callback, run it and remove it.
    LocalCacheManager::Save<std::function<void()>>(CallbackTag, std::move(onClose));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::AutomaticCookingComplete, SceneType::Default);
}

void AutoCookCompleteView::Store(const AutoCookProducts& products) {
    // The stock goes in before the run is cleared below. An empty AutoCookProducts list is what
    // makes AutoCookRun::State report Ready, so clearing it ends the run.
    for (const auto& product : products) CookingResult::AddStock(*product, ProductRarity::Normal);
    GameData& data = GameDataManager::GameData();
    data.AutoCookProducts.clear();
    AutoCookRun::AdvanceLevel(data, AutoCookRun::Rows());
    GameDataManager::SaveGameData();
}

void AutoCookCompleteView::ShowTiles(engine::Component& owner, const std::vector<engine::Handle<AutoCookPopcornView>>& tiles,
                                     const AutoCookProducts& products, bool red) {
    for (std::size_t j = 0; j < tiles.size(); ++j) {
        auto* tile = tiles[j].get();
        if (!tile) continue;
        if (j < products.size()) tile->SetView(*products[j], red);
        tile->SetActive(j < products.size());
    }
    auto* first = tiles.empty() ? nullptr : tiles.front().get();
    // The container is the grandparent of the first tile, so the tiles must sit two levels below
    // what is hidden. With no tiles or a shallower hierarchy the rebuild is skipped.
    auto* container = first && first->transform().parent() ? first->transform().parent()->parent() : nullptr;
    if (!container) return;
    // Zero scale keeps the old layout out of sight until RebuildAtEndOfFrame restores it.
    container->SetLocalScale(engine::Vector3::zero());
    owner.StartCoroutine(RebuildAtEndOfFrame(engine::Handle<engine::Transform>(*container)));
}

void AutoCookCompleteView::Start() {
    const GameData& data = GameDataManager::GameData();
    const AutoCookRows rows = AutoCookRun::Rows();
    // Without a row for the level, products_ stays empty and all tiles hide.
    if (const AutoCookData* row = AutoCookRun::CurrentRow(rows, data.AutoCookLevel))
        products_ = AutoCookRun::Collect(*row, data,
                                         SpreadsheetDataManager::Instance().GetBaseDataList<ProductData>(Const::ProductDataSheet));
    ShowTiles(*this, popcorns, products_, false);

    auto close = [this] {
        LocalCacheManager::RunAndRemove(CallbackTag);
        DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::AutomaticCookingComplete);
    };
    // Closing here stores nothing. The products stay in the progress record, so the run remains
    // Complete and can be collected later.
    if (auto* button = closeButton.get()) DialogClosing::OnFirstClick(*this, OnClickAsObservable(*button), close);
    // Take(1) lets a single click through; a second one would run Store again and add the same
    // stock twice.
    if (auto* button = getButton.get())
        OnClickAsObservable(*button)
            .ThrottleFirst(GetThrottleSeconds)
            .Take(1)
            .Subscribe([this, close](engine::Unit) {
                // The forecast is made at the click, against the tanks as they are then.
                const AutoCookProducts discards =
                    AutoCookRun::ForecastDiscards(products_, GameDataManager::GameData().StorageTanks);
                if (discards.empty()) {
                    Store(products_);
                    close();
                    return;
                }
                TransitionManager::Instance().UnloadScene(GameScenes::AutomaticCookingComplete);
                // The opener's action is not run yet. It stays cached under CallbackTag and is
                // handed on, so that it can follow the warning instead of preceding it.
                AutoCookCaution::ShowDialog(products_, discards,
                                            [] { LocalCacheManager::RunAndRemove(CallbackTag); });
            })
            .AddTo(*this);
}

}  // namespace popshop
