// The kitchen's automatic-cooker button: shown from the remote shop level on, its timer for a
// pending run, and the dialog its tap opens (after the cooker's conversation the first time).
#include "kitchen/KitchenManager.h"

#include "core/GameClock.h"
#include "core/GameDataManager.h"
#include "services/QuenlorUtils.h"
#include "services/StaticOnlineParams.h"
#include "shell/TutorialManager.h"

namespace popshop {

// Sets up the automatic cooker's button and answers its taps. The save decides what is shown: the
// viewed shop level controls visibility, a non-empty AutoCookProducts means a run is pending, and
// a tutorial flag picks between the dialog and the conversation before it. Dialog callbacks reach
// the kitchen through a Handle and do nothing once it is gone.
void KitchenManager::WireAutoCook() {
    auto* view = autoCookView.get();
    if (!view) return;
    view->Initialize();
    SetAutoCookVisible();
    // Without a worksheet row for the cooker's level the button does nothing.
    if (!AutoCookRun::CurrentRow(AutoCookRun::Rows(), GameDataManager::GameData().AutoCookLevel)) return;
    view->CheckNotify();
    if (!GameDataManager::GameData().AutoCookProducts.empty()) ResetAutoCookTimer();
    view->Button().ThrottleFirst(ButtonThrottleSeconds).Subscribe([this](engine::Unit) { OnAutoCookTap(); }).AddTo(*this);
}

// Also called when a level-up completes, since the new shop level may reach the remote threshold.
void KitchenManager::SetAutoCookVisible() {
    if (auto* view = autoCookView.get())
        view->SetActive(GameDataManager::GameData().ViewedShopLevel >=
                        QuenlorUtils::OnlineParametersIntByQuenlorSDK(StaticOnlineParams::AutoCookLevel));
}

// Works the remaining time out afresh from the save and the UTC clock, so it can be called at any
// moment to bring the timer in line.
void KitchenManager::ResetAutoCookTimer() {
    if (auto* view = autoCookView.get())
        view->ResetTimer(AutoCookRun::RemainingSeconds(GameDataManager::GameData(), GameClock::UtcNow()),
                         AutoCookRun::RunSeconds());
}

void KitchenManager::OnAutoCookTap() {
    GameData& data = GameDataManager::GameData();
    engine::Handle<KitchenManager> self(*this);
    if (HasFlag(data.FinishedFlags, TutorialFlag::AutoCook)) {
        AutoCookView::ShowDialog(AutoCookRun::State(data, GameClock::UtcNow()), [self] {
            auto* kitchen = self.get();
            // A destroyed kitchen and an unset view both end up as null here, so one check covers
            // them.
            auto* view = kitchen ? kitchen->autoCookView.get() : nullptr;
            if (!view) return;
            view->CheckNotify();
            // The run may have ended or begun while the dialog was open, so the product list is
            // read again.
            if (!GameDataManager::GameData().AutoCookProducts.empty()) kitchen->ResetAutoCookTimer();
            else view->Ready();
        });
        return;
    }
    TutorialManager::Instance().ShowTutorialConversation(AutoCookConversation, [self] {
        GameData& record = GameDataManager::GameData();
        // Set only once the conversation has finished, and saved before the dialog opens; leaving
        // during the conversation brings it up again at the next tap.
        record.FinishedFlags = record.FinishedFlags | TutorialFlag::AutoCook;
        GameDataManager::SaveGameData();
        AutoCookView::ShowDialog(CookState::Ready, [self] {
            auto* kitchen = self.get();
            auto* view = kitchen ? kitchen->autoCookView.get() : nullptr;
            if (!view) return;
            view->CheckNotify();
            kitchen->ResetAutoCookTimer();
        });
    });
}

}  // namespace popshop
