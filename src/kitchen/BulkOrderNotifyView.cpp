// The call dialog.
#include "kitchen/BulkOrderNotifyView.h"

#include <memory>

#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/LocalCacheManager.h"
#include "core/ProductData.h"
#include "core/SpreadsheetDataManager.h"
#include "kitchen/BulkOrderData.h"
#include "kitchen/BulkOrderTextData.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"

namespace popshop {

// Opens the call scene on top of the current one and fills it from the order handed over in the
// local cache. ShowDialog stores the completion callback under CallbackTag before it loads the
// scene, and the view takes it from there when it closes. Start fills the dialog and wires the
// close button, whose first tap runs the callback and then closes the scene.
void BulkOrderNotifyView::ShowDialog(std::function<void()> onComplete) {
    LocalCacheManager::Save<std::function<void()>>(CallbackTag, std::move(onComplete));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::BulkOrderTelephone, SceneType::Default);
}

void BulkOrderNotifyView::ShowOrder() {
    // The order must be in the cache before the scene starts. Without it the texts and slots stay
    // as they are, while Start still wires the close button.
    const auto order = LocalCacheManager::Load<std::shared_ptr<BulkOrderData>>(BulkOrderData::DataTag, nullptr);
    if (!order) return;
    GameData& data = GameDataManager::GameData();
    SpreadsheetDataManager& sheets = SpreadsheetDataManager::Instance();
    for (const auto& text : sheets.GetBaseDataListOrEmpty<BulkOrderTextData>(Const::BulkOrderTextDataSheet))
        if (text->id == data.OrderTextId)
            if (auto* message = messageText.get()) message->SetText(text->RequestText());
    if (auto* text = coinText.get()) text->SetText(std::to_string(order->rewardCoin));
    if (auto* text = heartText.get()) text->SetText(std::to_string(order->rewardHeart));

    if (auto* character = bulkOrderCharacter.get()) {
        // A new portrait is drawn on each showing and saved at once, so the record holds the index
        // of the one on screen.
        data.OrderIconIndex = character->GetRandomIndex();
        GameDataManager::SaveGameData();
        if (auto* portrait = orderCharacterImage.get()) portrait->sprite = character->GetNormalIcon(data.OrderIconIndex);
    }

    const auto products = sheets.GetBaseDataList<ProductData>(Const::ProductDataSheet);
    const engine::Handle<BulkOrderNotifyItemView>* views[] = {&itemView1, &itemView2, &itemView3};
    for (const BulkOrderItem& item : order->OrderList()) {
        // Slot numbers count from 1 and must lie within 1 to 3: number 3 uses views[2].
        auto* view = views[item.number - 1]->get();
        if (!view) continue;
        const ProductData* product = nullptr;
        for (const auto& row : products)
            if (row->id == item.productId) product = row.get();
        if (product) view->SetData(product->Name(), item.count, product->GetIconPrefab());
        // A product id without a row, such as that of an unused slot, shows the empty-slot object.
        view->SetActive(product != nullptr);
    }
}

void BulkOrderNotifyView::Start() {
    ShowOrder();
    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] {
            LocalCacheManager::RunAndRemove(CallbackTag);
            DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::BulkOrderTelephone);
        });
}

}  // namespace popshop
