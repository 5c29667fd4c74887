// Harness "bulk": the bulk-order dialog over a stand-in kitchen, a main screen's bars (wallet and
// heart gauge) with the reward flight's layer on top, wired to the wallet and the gauge as the
// kitchen wires them. The stand-in order (id 1: Salt, Butter and Caramel, 120 coins and 8
// hearts) and its call text replace the worksheets' rows, so give it a save whose order in
// progress is 1; the dialog opens at once, and Return opens it again as the kitchen's phone does.
// What happens is printed ("bulk harness: ...") with its frame, for scripts and tests.
#include <cstdio>
#include <memory>
#include <string>

#include "Harnesses.h"
#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/base/CompositeFormat.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "kitchen/BulkOrder.h"
#include "kitchen/BulkOrderAchievedEffect.h"
#include "kitchen/BulkOrderData.h"
#include "kitchen/BulkOrderTextData.h"
#include "kitchen/templates/KitchenTemplates.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/scenes/ShellUi.h"
#include "shop/CoinManager.h"
#include "shop/HeartMeter.h"

namespace popshop::harness {

namespace {

constexpr const char* kSceneName = "Harness/Bulk";

void Say(const std::string& what) {
    std::printf("bulk harness: %s at frame %d\n", what.c_str(), engine::Time::frameCount());
    std::fflush(stdout);
}

// The stand-in order and call text, in place of the worksheets' rows.
void UseStandInOrder() {
    auto order = std::make_shared<BulkOrderData>();
    order->id = 1;
    order->shopLevel = 2;
    order->maxOrder = 3;
    order->firstOrderCondition = 50;
    order->retryCondition = 25;
    order->productId1 = 1, order->count1 = 20;
    order->productId2 = 2, order->count2 = 10;
    order->productId3 = 3, order->count3 = 10;
    order->rewardCoin = 120;
    order->rewardHeart = 8;
    auto text = std::make_shared<BulkOrderTextData>();
    text->id = 1;
    text->shopLevel = 2;
    auto& sheets = SpreadsheetDataManager::Instance();
    sheets.CacheRows<BulkOrderData>(Const::BulkOrderDataSheet, {order});
    sheets.CacheRows<BulkOrderTextData>(Const::BulkOrderTextDataSheet, {text});
}

class BulkHarnessController : public engine::Component {
public:
    engine::Handle<BulkOrderAchievedEffect> effect;
    engine::Handle<HeartMeter> heart;
    engine::Handle<engine::ui::Text> statusText;

protected:
    void Start() override {
        UseStandInOrder();
        if (auto* flights = effect.get())
            ConnectBulkOrderFlights(*flights, CoinManager::ExistsInstance() ? &CoinManager::Instance() : nullptr, heart.get());
        const GameData& data = GameDataManager::GameData();
        hearts_ = data.Heart;
        Say(engine::Format("order {0} with {1} items cooked, {2} coins, {3} hearts", data.OrderIdInProgress,
                           static_cast<int>(data.CompletedProductList.size()), data.coin, data.Heart));
        OpenOrder();
    }

    void Update() override {
        if (engine::Input::GetKeyDown(engine::KeyCode::Return)) OpenOrder();
        const GameData& data = GameDataManager::GameData();
        if (data.Heart != hearts_) {
            hearts_ = data.Heart;
            Say(engine::Format("hearts {0}", data.Heart));
        }
        if (auto* t = statusText.get())
            t->SetText(engine::Format("order {0}   delivered {1}   cancelled {2}\ncoins {3}   hearts {4} (+{5})   tasting {6}",
                                      data.OrderIdInProgress, data.BulkOrderDeliveredCount, data.CancelOrderId, data.coin,
                                      data.Heart, data.WaitAddHeart, data.TastingCount));
    }

private:
    void OpenOrder() {
        Say("the order dialog opens");
        BulkOrder::ShowDialog(
            {},
            [] {
                const GameData& data = GameDataManager::GameData();
                Say(engine::Format("delivered: {0} coins, {1} hearts pending", data.coin, data.WaitAddHeart));
            },
            [] { Say(engine::Format("cancelled: {0} tasting portions", GameDataManager::GameData().TastingCount)); });
    }

    int hearts_ = 0;
};

void BuildBulkHarnessScene(engine::Scene& scene) {
    using namespace ui;
    MainScreenBars bars = BuildMainScreenBars(
        scene,
        [](engine::ui::RectTransform& canvas) {
            Fill(canvas, "Stage").gameObject().AddComponent<engine::ui::Image>().color = Hex("#fde7c8");
            Picture(canvas, "Sign", "UI/Common/Panel", {Center, {0.f, 380.f}, {520.f, 110.f}});
            TermLabel(canvas, "ScreenTitle", "UI/ScreenTitleKitchen", {Center, {0.f, 380.f}, {500.f, 100.f}}, 56, Hex("#5a3212"));
        },
        true);
    auto& panel = Picture(*bars.canvas, "Status", "UI/Common/Panel", {Bottom, {0.f, 250.f}, {720.f, 130.f}});
    auto& status = Label(panel.transform(), "Text", "", {Center, {0.f, 0.f}, {690.f, 110.f}}, 26, Hex("#5b3a29"));
    BulkOrderAchievedEffect& effect = BuildBulkOrderAchievedEffect(*bars.canvas);  // over the bars
    auto& controller = bars.canvas->gameObject().AddComponent<BulkHarnessController>();
    controller.effect = &effect;
    controller.heart = bars.heart;
    controller.statusText = &status;
}

}  // namespace

Harness BulkHarness() {
    return {"bulk", "the bulk-order dialog over a stand-in kitchen: slots, delivery with the reward flight, cancel",
            [] { engine::SceneManager::RegisterScene(kSceneName, BuildBulkHarnessScene); }, kSceneName};
}

}  // namespace popshop::harness
