/*
 * Switches a header tab between its two looks and, if it has a countdown text, updates the sale
 * display from the local clock on every tick. The hourly sale takes precedence over a bought one,
 * whose end stamp lies in GameDataManager::sale. The selection is not stored separately: it is
 * read back from whether onObject is active. The tick calls freshSale to reprice the list, except
 * while a bought sale runs outside the sale hour.
 */
#include "shop/ShopHeaderTabView.h"

#include "core/GameClock.h"
#include "core/GameDataManager.h"
#include "shell/UiStreams.h"
#include "shop/GetRewardDialog.h"
#include "shop/ShopSale.h"

namespace popshop {
namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

ShopHeaderTabView::ShopHeaderTabView() : dateTime(GameClock::LocalNow()) {}

engine::Observable<engine::Unit> ShopHeaderTabView::ClickObservable() {
    auto* b = button.get();
    return b ? OnClickAsObservable(*b) : engine::Observable<engine::Unit>();
}

// The looks change before the tick runs, because Tick asks Selected(), which reads onObject.
void ShopHeaderTabView::SetToggle(bool active) {
    Show(onObject.get(), active);
    Show(offObject.get(), !active);
    // The countdown and the sale-video button follow the selection at once, not at the next tick.
    if (timetextObject && gameObject().activeInHierarchy()) Tick();
}

bool ShopHeaderTabView::Selected() const {
    auto* on = onObject.get();
    return on && on->activeSelf();
}

void ShopHeaderTabView::OnEnable() {
    if (!timetextObject) return;
    if (auto* video = m_videobutton.get())
        videoClicks_ = OnClickAsObservable(*video).Subscribe([this](engine::Unit) { SaleVideo(); });
    StartCoroutine(TickEverySecond());
}

// Each enable subscribes to the video button again, so the previous subscription ends here;
// otherwise one tap could open the offer more than once.
void ShopHeaderTabView::OnDisable() { videoClicks_.Dispose(); }

engine::Routine ShopHeaderTabView::TickEverySecond() {
    for (;;) {
        Tick();
        co_await engine::WaitForSeconds(TickSeconds);
    }
}

void ShopHeaderTabView::Tick() {
    const engine::DateTime now = GameClock::LocalNow();
    dateTime = now;
    auto* text = timetextObject.get();
    auto* video = m_videobutton.get();
    if (ShopSale::IsSaleHour(now)) {
        if (video) video->gameObject().SetActive(false);
        // Counts down to the end of the clock hour: at minute 20, second 15 it passes 39 and 44,
        // and in the last second 0 and 0.
        if (text) text->SetText(ShopSale::CountdownText(59 - now.Minute(), 59 - now.Second()));
        if (freshSale) freshSale(true);
    } else {
        if (video) video->gameObject().SetActive(Selected());
        if (text) text->SetText("");
        const int64_t stamp = GameDataManager::GetTimeStamp(now);
        // A bought sale still counts as running in the second that equals its end stamp; only a
        // smaller stamp has expired.
        if (freshSale && GameDataManager::sale < stamp) {
            freshSale(false);  // applies or lifts the prices, every second while no sale runs
        } else if (GameDataManager::sale >= stamp) {
            // The stamps differ in seconds: 125 left becomes 2 minutes and 5 seconds.
            const int64_t left = GameDataManager::sale - stamp;
            if (text) text->SetText(ShopSale::CountdownText(static_cast<int>(left / 60), static_cast<int>(left % 60)));
            if (video) video->gameObject().SetActive(false);
        }
    }
    if (text) text->gameObject().SetActive(Selected());
    // The plate depends on the text set above, so it must be decided last; an empty countdown
    // hides it even on the selected tab.
    if (auto* plate = timePlate.get()) plate->SetActive(Selected() && text && !text->text().empty());
}

void ShopHeaderTabView::SaleVideo() {
    // The dialog's callback may run after this tab is gone, so it holds a handle and checks it
    // instead of capturing `this`.
    engine::Handle<ShopHeaderTabView> self(*this);
    GetRewardDialog::ShowSaleVideoDialog(
        [self] {
            auto* tab = self.get();
            if (!tab || !tab->freshSale) return;
            // The end is counted from the latest tick's time. It must be stored before freshSale
            // runs, and that call is needed here because ticks outside the sale hour skip the
            // refresh while a bought sale runs.
            GameDataManager::sale = GameDataManager::GetTimeStamp(tab->dateTime) + ShopSale::SaleVideoSeconds();
            tab->freshSale(false);
        },
        {});
}

}  // namespace popshop
