// The shop's part of every main screen's header: the wallet with its rolling coin count and its
// coin-video button and, just below the bar, the heart gauge towards the next shop level; on a
// screen that does not wire them itself, the common wiring of wallet, gauge and level-up.
#include "engine/anim/Animator.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Slider.h"
#include "shell/presentation/TextWithCountUpInt.h"
#include "shell/scenes/ShellUi.h"
#include "shop/CoinManager.h"
#include "shop/HeartMeter.h"
#include "shop/MainScreenProgress.h"
#include "shop/scenes/ShopScenes.h"
#include "shop/templates/WalletTemplates.h"

namespace popshop {
namespace {

// Hangs just below the header: the heart with the level number (or "MAX" at the top) and the
// gauge towards the next level.
HeartMeter& BuildHeartGauge(engine::Transform& header) {
    using namespace ui;
    auto& plate = Picture(header, "HeartGauge", "Shell/Bars/Wallet", {Top, {70.f, -146.f}, {300.f, 56.f}});
    auto& slider = GaugeBar(plate.transform(), "Gauge", {Center, {28.f, 0.f}, {210.f, 30.f}});
    auto& heart = Picture(plate.transform(), "Heart", "UI/Common/Icon_Heart", {BottomLeft, {-8.f, -6.f}, {72.f, 68.f}});
    heart.raycastTarget = false;
    auto& level = Label(heart.transform(), "Level", "1", {Center, {0.f, 2.f}, {64.f, 44.f}}, 30, engine::Color::white());
    level.raycastTarget = false;
    // At the top level a gold "MAX" badge on the heart takes the number's place.
    auto& top = Picture(heart.transform(), "Max", "Shop/Gauge/MaxBadge", {Center, {0.f, -10.f}, {68.f, 36.f}});
    top.raycastTarget = false;
    top.gameObject().SetActive(false);
    auto& meter = plate.gameObject().AddComponent<HeartMeter>();
    meter.slider = &slider;
    meter.heartLevel = &level;
    meter.maxObject = &top.gameObject();
    return meter;
}}  // namespace

HeartMeter* BuildHeaderWallet(engine::Transform& header, bool gaugeFromRecord) {
    using namespace ui;
    auto& wallet = Picture(header, "Wallet", "Shell/Bars/Wallet", {Top, {0.f, -36.f}, {260.f, 70.f}});
    auto& coin = Picture(wallet.transform(), "Coin", "UI/Common/Icon_Coin", {BottomLeft, {6.f, 3.f}, {64.f, 64.f}});
    coin.raycastTarget = false;
    auto& coinAnimator = coin.gameObject().AddComponent<engine::Animator>();
    coinAnimator.SetController(WalletCoinController());
    // The count ends left of the coin-video button (the text leaves out the format's trailing spaces).
    auto& coins = LabelOf<TextWithCountUpInt>(wallet.transform(), "CoinText", "0", {Center, {-28.f, 0.f}, {180.f, 64.f}},
                                              40, engine::Color::white(), engine::TextAnchor::MiddleRight);
    coins.raycastTarget = false;
    auto& video = MakeButton(wallet.transform(), "CoinVideoButton", "Shop/Wallet/CoinVideo", "",
                             {{1.f, 0.5f}, {-6.f, 0.f}, {56.f, 56.f}});
    auto& manager = wallet.gameObject().AddComponent<CoinManager>();
    manager.coinIconTransform = &static_cast<engine::ui::RectTransform&>(coin.transform());
    manager.coinCountText = &coins;
    manager.coinAnimator = &coinAnimator;
    manager.coinPrefab = engine::ObjectTemplates::Find(FlyingCoinPrefab);
    manager.rootTransform = header.parent() ? header.parent() : &header;
    manager.coinvideoButton = &video;
    HeartMeter& heart = BuildHeartGauge(header);
    // A screen without a Start of its own to wire its header gets the common wiring.
    if (gaugeFromRecord) heart.gameObject().AddComponent<MainScreenProgress>();
    return &heart;
}

}  // namespace popshop
