// Wallet, gauge, heart pairs and level-up of a main screen.
#include "shop/MainScreenProgress.h"

#include <memory>

#include "core/GameDataManager.h"
#include "engine/rx/Rx.h"
#include "shop/CoinManager.h"
#include "shop/HeartMeter.h"
#include "shop/ShopLevelUp.h"

namespace popshop {

namespace {

// Connects a main screen to the saved progress: it sets the wallet and the gauge, lets the gauge
// follow the saved hearts and, after a delay, listens for a full gauge to open the level-up
// dialog. Wire does all of this for any screen; Start uses it with the rule from FrameOffer.
// Reports of a full gauge and the screen's busy state meet in two shared flags, and the dialog
// opens when one is due and the screen is free.
void OpenLevelUp(const LevelUpOffer& offer) {
    if (offer.beforeOpen) offer.beforeOpen();
    ShopLevelUp::ShowDialog(GameDataManager::GameData().ViewedShopLevel + 1, offer.onComplete);
}

}  // namespace

void MainScreenProgress::Wire(engine::Component& screen, LevelUpOffer offer) {
    GameData& data = GameDataManager::GameData();
    if (CoinManager::ExistsInstance()) CoinManager::Instance().ChangeCoin(data.coin);
    if (!HeartMeter::ExistsInstance()) return;
    HeartMeter::Instance().Initialize(data.ViewedShopLevel, data.Heart);
    HeartMeter::FollowSavedHearts(screen);

    // The timer and the subscriptions run after this call has returned, so they share ownership of
    // the offer. The screen is held by a handle and looked up again when the timer fires.
    auto shared = std::make_shared<LevelUpOffer>(std::move(offer));
    engine::Handle<engine::Component> owner(screen);
    engine::rx::Timer(shared->delaySeconds)
        .Subscribe([shared, owner](std::int64_t) {
            engine::Component* self = owner.get();
            if (!self || !HeartMeter::ExistsInstance()) return;
            // A report is used up by the dialog it opens; one that comes while the screen is busy
            // waits for the screen to be free.
            auto due = std::make_shared<bool>(false);
            auto busy = std::make_shared<bool>(false);
            auto offerIfDue = [shared, due, busy] {
                // A report during a busy phase leaves due set, and the change to not busy calls
                // this again and opens the dialog. Clearing due first means one report opens one
                // dialog.
                if (!*due || *busy) return;
                *due = false;
                OpenLevelUp(*shared);
            };
            HeartMeter::Instance()
                .FulledHeart()
                .Where([shared](bool) { return !shared->skip || !shared->skip(); })
                .Subscribe([due, offerIfDue](bool) {
                    *due = true;
                    offerIfDue();
                })
                .AddTo(*self);
            shared->busy
                .Subscribe([busy, offerIfDue](bool now) {
                    *busy = now;
                    offerIfDue();
                })
                .AddTo(*self);
        })
        .AddTo(screen);
}

LevelUpOffer MainScreenProgress::FrameOffer() {
    LevelUpOffer offer;
    // The flag is read at each report, so finishing the first play lifts the rule without wiring
    // the screen again.
    offer.skip = [] { return !HasFlag(GameDataManager::GameData().FinishedFlags, TutorialFlag::FirstPlay); };
    return offer;
}

void MainScreenProgress::Start() { Wire(*this, FrameOffer()); }

}  // namespace popshop
