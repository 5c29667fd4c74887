// The cooking result (scene CookingResults), opened over the Cooking scene when a play ends:
// the batch with its grade; it takes the recipe's materials, keeps the batch as pending stock
// (or as a cooked bulk-order item), and offers a video upgrade to Perfect, one more batch at
// once, OK or the discard of a failed batch. OK places the batch, may open a 60-second VIP
// window and asks for an interstitial on every second confirmation.
//
// Also the stock placement, the only code that puts new stock on the shelf and into the tanks:
// the shelf first, up to its 20 places, then the tanks of that flavour from the fullest, then
// empty ones; what still remains is dropped (and logged).
#pragma once
#include <memory>
#include <string>

#include "core/ProductData.h"
#include "core/ProductStockData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "field/RarityView.h"
#include "kitchen/PopcornGameManager.h"
#include "kitchen/PopcornGameTypes.h"
#include "kitchen/ProductViewType.h"
#include "kitchen/ResultCoinView.h"

namespace popshop {

class CookingResult : public engine::Component {
public:
    static inline const std::string QuantityTextFormat = "x{0}";
    static constexpr float BulkOrderExplainHeight = 200.f;
    // The bulk-order dialog's tag for the item slot (1..3) being cooked.
    static inline const std::string BulkOrderMaterialNumberTag = "BulkOrderMaterialNumber";
    // Encrypted preference counters: successful results shown, and confirmations towards the
    // next interstitial.
    static inline const std::string SuccessCookKey = "successcook";
    static inline const std::string CookSuccessKey = "CookSuccess";
    static constexpr int ConfirmationsPerInterstitial = 2;
    static constexpr float RevealSeconds = 1.25f;
    static constexpr float ResultMusicFactor = 0.3f;
    static constexpr double PerfectThrottleSeconds = 0.3;
    static constexpr double VipWindowSeconds = 60.0;
    static constexpr int TutorialFailureConversation = 2;

    engine::Handle<engine::GameObject> smokeEffect, glitterEffect;
    engine::Handle<engine::ui::Button> perfectButton, okButton, destructionButton, makeOneButton;
    engine::Handle<engine::Transform> popcornTarget;
    engine::Handle<engine::ui::Text> popcornText, popcornTextPerfect, quantityText, rarityText;
    engine::Handle<RarityView> rarityView;
    engine::Handle<engine::GameObject> detailObject, explainObject, explainWithRarityObject;
    engine::Handle<engine::GameObject> perfectResultObject, goodResultObject, failureResultObject;
    engine::Handle<ResultCoinView> coinView;
    int refreshRewardCoin = 10;

    // Places record.Stock units; the record is unchanged and nothing is saved.
    static void AddStock(const ProductStockData& record);
    // A whole cooking of the product (its volume) in that grade, placed, then saved.
    static void AddStock(const ProductData& product, ProductRarity rarity);
    // Places the record, then sets its Stock to 0 whatever was dropped. Does not save.
    static void MoveStock(ProductStockData& record);

    // Whether one more batch can be made at once: materials for it and room for it (and for
    // the pending batch unless the grade is Failure).
    static bool CheckMakeOne(CornResult result, const ProductData& recipe);

    void SetData(ProductData& recipe, const RarityData& rarity, ProductViewType viewType);
    void SetUI(CornResult result, ProductViewType viewType, bool isMakeOne, bool isTutorial);

    engine::ReadOnlyReactiveProperty<CornResult> Result() const { return result_.AsReadOnly(); }

protected:
    void Start() override;

private:
    void RecordBatch(CornResult result);
    void Confirm();
    void MakeOneMore();
    void Discard();
    void StartTutorialFlow(CornResult result);
    static void ShowInterstitialReward(int coins);

    engine::ReactiveProperty<CornResult> result_{CornResult::Perfect};
    ProductViewType viewType_ = ProductViewType::Default;
    std::shared_ptr<ProductData> recipe_;
    PopcornGameManager::ResultData resultData_;
    engine::Coroutine reveal_;
};

}  // namespace popshop
