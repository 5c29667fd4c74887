// The shopping screen's controller (scene shopping) and the shop's inventory operations that
// every screen uses. The screen lists the visible rows in two tabs, buys materials and pans for
// coins, hands out recipes for watched videos (two by a dedicated video each), runs the shop
// tutorial and keeps the header's wallet, gauge and level-up working. The inventory operations:
// how many of an item the player owns, granting items, and whether a recipe can be had for the
// videos already watched.
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/rx/Subject.h"
#include "shop/ShopData.h"

namespace popshop {

class ShopListView;
class ShopItemView;

class Shopping : public engine::Component {
public:
    static constexpr int ShoppingTutorialStart = 7, ShoppingTutorialEnd = 8;  // conversation ids
    static constexpr double ButtonThrottleSeconds = 0.3;
    static constexpr double levelUpWatchDelay = 0.4;
    static constexpr int TutorialMaterialId = 2;  // the material the tutorial buys
    static constexpr int TutorialDefaultPrice = 10;

    engine::Handle<ShopListView> listView;
    engine::Handle<engine::GameObject> recipeNotifyIcon;

    // Pans and recipes count 0 or 1; materials their amount. Other categories are out of range.
    static int GetItemAmount(const ShopData& shopData);
    // Does not save: the caller saves.
    static void AddItem(const ShopData& shopData, int amount);
    // A purchase from the wallet: grants `count` of the row and pays count × unit (-1: the row's
    // price), then saves, only while the wallet covers it; false, logged for `who`, when nothing
    // was bought.
    static bool BuyItem(const ShopData& shopData, int count, int unitPrice, std::string_view who);
    // True when a listed recipe is not owned yet and needs no more videos than were watched.
    static bool CheckEarnedRecipe();

    // The purchase dialog's callback for a row: grants and pays only while the wallet covers
    // count × unit (-1: the row's price), then saves; the tutorial's last conversation follows.
    void Purchase(const std::shared_ptr<ShopData>& row, engine::Handle<ShopItemView> view, int count, int unitPrice);
    bool TutorialRunning() const { return tutorial_; }

protected:
    void Start() override;

private:
    void FollowRow(const std::shared_ptr<ShopData>& row);
    void OnPurchaseTap(const std::shared_ptr<ShopData>& row, engine::Handle<ShopItemView> view);
    void OpenExchange(const std::shared_ptr<ShopData>& row, engine::Handle<ShopItemView> view, bool byVideo);
    void ShowRecipeNotify();
    void StartTutorial();
    void PlaceTutorialMask();

    engine::Subject<int> changeCoinSubject;
    std::vector<std::shared_ptr<ShopData>> rows_;
    bool tutorial_ = false;
    engine::Handle<engine::GameObject> tutorialMask_;
};

}  // namespace popshop
