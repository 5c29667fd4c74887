// The level-up, the rewarded-video offer, the video-failure notice and the purchase dialog,
// each in the shell's dialog frame.
#include "shop/scenes/ShopScenes.h"

#include "core/GameDataManager.h"
#include "engine/core/SceneManager.h"
#include "shell/GameScenes.h"
#include "shell/ShellHooks.h"
#include "shell/scenes/DialogFrame.h"
#include "shell/scenes/ShellUi.h"
#include "shop/CoinGetDialog.h"
#include "shop/CoinManager.h"
#include "shop/GameDataObserver.h"
#include "shop/GetRewardDialog.h"
#include "shop/MissionManager.h"
#include "shop/ShopItemPurchaseView.h"
#include "shop/Shopping.h"
#include "shop/templates/InformationTemplates.h"
#include "shop/templates/ShopTemplates.h"
#include "shop/templates/WalletTemplates.h"

namespace popshop {
namespace {

using namespace ui;

const engine::Color kBrown = Hex("#5a3212");

engine::ui::Button& CloseCross(const DialogFrame& frame) { return MakeCloseCross(*frame.window); }

}  // namespace

// The offer as the corn field shows it: the fertiliser picture, the video badge, the message.
void BuildWatchMovieCoinScene(engine::Scene& scene) {
    // The dialog component is added to the frame's own window, so everything built below as a
    // child of w belongs to it. The frame's backdrop goes to the dialog as its animator; the
    // builder starts no animation itself.
    DialogFrame frame = MakeDialogFrame(scene, "UI/RewardVideoTitle", {600.f, 620.f}, 150);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<GetRewardDialog>();
    dialog.backgroundAnimator = frame.backdrop;
    auto& normal = MakeRect(w, "NormalWindow", {Center, {0.f, 0.f}, {600.f, 620.f}});
    // normalWindow groups the pictures and the message only. The OK button and the cross are
    // children of the window, so switching this group off leaves both of them on screen.
    dialog.normalWindow = &normal.gameObject();
    auto& fertilizer = Picture(normal, "Fertilizer", "Field/Buttons/Fertilizer", {Center, {0.f, 90.f}, {170.f, 170.f}});
    fertilizer.raycastTarget = false;
    dialog.fertilizerObject = &fertilizer.gameObject();
    // The coin is centred on the same point as the fertiliser, and both are built active. The
    // dialog gets the two objects separately so that the choice between them can be made when the
    // offer is shown.
    auto& coin = Picture(normal, "Coin", "UI/Common/Icon_Coin", {Center, {0.f, 90.f}, {150.f, 150.f}});
    coin.raycastTarget = false;
    dialog.coinObject = &coin.gameObject();
    // The badge spans x 65 to 155 and y 115 to 185, while the fertiliser ends at x 85 and y 175,
    // so it overlaps that picture's upper right corner. It has to be created after both pictures
    // to lie over them.
    auto& movie = Picture(normal, "Movie", "Shop/Icons/Movie", {Center, {110.f, 150.f}, {90.f, 70.f}});
    movie.raycastTarget = false;
    dialog.movieObject = &movie.gameObject();
    // The text starts empty because it depends on the offer; unlike the title and the OK label, it
    // has no term here.
    dialog.messageText = &Label(normal, "Message", "", {Center, {0.f, -70.f}, {520.f, 120.f}}, 32, kBrown);
    dialog.okButton =
        &TermButton(w, "OkButton", "UI/Common/Button_Green", "UI/CommonOK", {Bottom, {0.f, 36.f}, {260.f, 96.f}});
    dialog.closeButton = &CloseCross(frame);
}

void BuildWatchMovieFailureScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/RewardVideoTitle", {560.f, 440.f}, 170);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<VideoFailToLoadDialog>();
    dialog.backgroundAnimator = frame.backdrop;
    // This wording is fixed by its term, so the label is not handed to the dialog.
    TermLabel(w, "Message", "UI/VideoFailed", {Center, {0.f, 20.f}, {500.f, 120.f}}, 34, kBrown);
    // The notice has no cross: this button is the closeButton itself and the one way out that is
    // built here.
    dialog.closeButton =
        &TermButton(w, "CloseButton", "UI/Common/Button_Green", "UI/CommonClose", {Bottom, {0.f, 30.f}, {240.f, 96.f}});
}

void BuildPurchaseScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/PurchaseTitle", {620.f, 760.f}, 150);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<ShopItemPurchaseView>();
    dialog.backgroundAnimator = frame.backdrop;
    dialog.closeButton = &CloseCross(frame);
    // Only an empty 170 by 170 rectangle is made. It serves as the parent for whatever icon the
    // view puts there, so no picture is named here.
    dialog.iconTarget = &MakeRect(w, "Icon", {Top, {0.f, -130.f}, {170.f, 170.f}}).transform();
    dialog.name = &Label(w, "Name", "", {Top, {0.f, -312.f}, {560.f, 56.f}}, 40, kBrown);
    auto& pricePlate = MakeRect(w, "Price", {Top, {0.f, -372.f}, {300.f, 54.f}});
    Picture(pricePlate, "Coin", "UI/Common/Icon_Coin", {{0.f, 0.5f}, {40.f, 0.f}, {46.f, 46.f}}).raycastTarget = false;
    dialog.price = &Label(pricePlate, "Value", "", {Center, {24.f, 0.f}, {200.f, 54.f}}, 36, Hex("#b5651d"));
    // The explanation starts at the same height as the stock line below, -440, and its 110 units
    // reach down to -550, past the quantity row's top at -500. The three are therefore handed over
    // as separate objects, to be switched rather than shown together.
    auto& explanation = MakeRect(w, "Explanation", {Top, {0.f, -440.f}, {540.f, 110.f}});
    dialog.text = &Label(explanation, "Text", "", {Center, {0.f, 0.f}, {540.f, 110.f}}, 28, kBrown);
    dialog.explanationObject = &explanation.gameObject();
    auto& stock = MakeRect(w, "Stock", {Top, {0.f, -440.f}, {540.f, 50.f}});
    dialog.stockCount = &Label(stock, "Text", "", {Center, {0.f, 0.f}, {540.f, 50.f}}, 28, kBrown);
    dialog.stockCountObject = &stock.gameObject();
    // The row is 400 wide: the minus button takes 0 to 80, the count 100 to 300 and the plus
    // button 320 to 400, which leaves 20 units between neighbours. Widening one of them uses up
    // that gap.
    auto& quantity = MakeRect(w, "Quantity", {Top, {0.f, -500.f}, {400.f, 70.f}});
    dialog.subCountButton =
        &MakeButton(quantity, "SubButton", "UI/Common/Button_Orange", "-", {{0.f, 0.5f}, {0.f, 0.f}, {80.f, 70.f}}, 40);
    // The count is drawn as 1 before the view writes to it, so the dialog does not open on an
    // empty number.
    dialog.purchaseCount = &Label(quantity, "Count", "1", {Center, {0.f, 0.f}, {200.f, 70.f}}, 38, kBrown);
    dialog.addCountButton =
        &MakeButton(quantity, "AddButton", "UI/Common/Button_Orange", "+", {{1.f, 0.5f}, {0.f, 0.f}, {80.f, 70.f}}, 40);
    dialog.quantitySelectObject = &quantity.gameObject();
    // The total hangs from the bottom edge, not from the top like the rows above. The buy button
    // ends at 30 + 96 = 126, so the total at 138 clears it by 12 units.
    auto& total = MakeRect(w, "Total", {Bottom, {0.f, 138.f}, {300.f, 54.f}});
    Picture(total, "Coin", "UI/Common/Icon_Coin", {{0.f, 0.5f}, {40.f, 0.f}, {46.f, 46.f}}).raycastTarget = false;
    dialog.totalPrice = &Label(total, "Value", "", {Center, {24.f, 0.f}, {200.f, 54.f}}, 36, kBrown);
    dialog.purchaseOnButton =
        &TermButton(w, "PurchaseButton", "UI/Common/Button_Green", "UI/PurchaseBuy", {Bottom, {0.f, 30.f}, {260.f, 96.f}});
    // The grey look takes exactly the buy button's place, so a switch between the two does not
    // move anything. It is a plain picture with no button on it, and neither of the two is hidden
    // here.
    auto& off = Picture(w, "PurchaseOff", "UI/Common/Button_Gray", {Bottom, {0.f, 30.f}, {260.f, 96.f}});
    TermLabel(off.transform(), "Label", "UI/PurchaseBuy", {Center, {0.f, 4.f}, {260.f, 96.f}}, 34, engine::Color::white());
    dialog.purchaseOffButton = &off.gameObject();
}

void BuildCoinGetScene(engine::Scene& scene) {
    const engine::Vector2 size{560.f, 480.f};
    DialogFrame frame = MakeDialogFrame(scene, "UI/CoinGetTitle", size, 150);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<CoinGetDialog>();
    dialog.backgroundAnimator = frame.backdrop;
    // The coin spans x -158 to -62 and the amount -60 to 160, so the pair reads as one centred
    // group. A wider amount box needs the coin moved as well.
    Picture(w, "Coin", "UI/Common/Icon_Coin", {Center, {-110.f, 30.f}, {96.f, 96.f}});
    dialog.messageText = &Label(w, "Amount", "0", {Center, {50.f, 30.f}, {220.f, 100.f}}, 64, Hex("#b5651d"));
    // The dialog receives the line's object, not its label: it can switch the line on or off,
    // while the wording stays with the term.
    dialog.Intertext = &TermLabel(w, "Inter", "UI/CoinGetThanks", {Center, {0.f, -50.f}, {500.f, 50.f}}, 28,
                              Hex("#7a5a32")).gameObject();
    dialog.closeButton = &TermButton(w, "CloseButton", "UI/Common/Button_Green", "UI/CommonOK", {Bottom, {0.f, 30.f}, {240.f, 96.f}});
}

namespace {

// The shop's answers to the shell.
void RegisterShopHooks() {
    ShellHooks& hooks = ShellHooks::Get();
    hooks.earnedRecipe = Shopping::CheckEarnedRecipe;
    // The shell passes an amount and a callback; the third argument of ShowDialog is fixed to true
    // for this route. The callback is moved because the lambda owns its copy.
    hooks.showCoinGet = [](int coins, std::function<void()> onClose) {
        CoinGetDialog::ShowDialog(coins, std::move(onClose), true);
    };
    // False tells the caller that no wallet exists and nothing was added. Otherwise the wallet
    // changes first and the game data then takes the balance the wallet reports, not the amount
    // added; in the other order the record would hold the old balance.
    hooks.addToWallet = [](int coins) {
        if (!CoinManager::ExistsInstance()) return false;
        CoinManager& wallet = CoinManager::Instance();
        wallet.AddCoin(coins);
        GameDataManager::GameData().SetCoin(wallet.OwnCoin());
        return true;
    };
    // Without the observer on the persistent root the level never changes, and no mission waits.
    hooks.shopLevels = [] {
        // The observer is looked up at each call, so the hook may be registered before it exists.
        // A caller that asked too early holds the default observable and has to ask again to
        // follow the real level.
        return GameDataObserver::ExistsInstance() ? GameDataObserver::Instance().ShopLevelObserver()
                                                  : engine::Observable<int>();
    };
    hooks.missionAchieved = [] {
        return GameDataObserver::ExistsInstance() ? GameDataObserver::Instance().updateMissionAchieved.AsObservable()
                                                  : engine::Observable<bool>();
    };
    // The check has to run before the value is read, or the answer would be the state from before
    // this call. Without an observer the answer is false.
    hooks.checkMissionProgress = [] {
        if (!GameDataObserver::ExistsInstance()) return false;
        GameDataObserver& observer = GameDataObserver::Instance();
        observer.CheckMissionProgress();
        return observer.updateMissionAchieved.Value();
    };
    hooks.showMissionDialog = MissionManager::ShowDialog;
    hooks.buildHeaderParts = BuildHeaderWallet;
    // Nothing is created at this point: the observer is added when this callback is given the
    // persistent root. Until then the hooks above take their fallback branches.
    ShellHooks::Set<std::function<void(engine::GameObject&)>>(
        hooks.persistentParts, "shop", [](engine::GameObject& root) { root.AddComponent<GameDataObserver>(); });
}

}  // namespace

// Ties each scene name to its builder, registers the row templates and fills the shell's hooks. It
// must run before any of these scenes is opened, because the shopping screen looks up its row
// template while it is being built.
void RegisterShop() {
    using engine::SceneManager;
    // progress: level-up, update notice, information screen
    SceneManager::RegisterScene(ToString(GameScenes::StoreLevel), BuildStoreLevelScene);
    SceneManager::RegisterScene(ToString(GameScenes::Update), BuildUpdateScene);
    SceneManager::RegisterScene(ToString(GameScenes::Information), BuildInformationScene);
    RegisterInformationTemplates();
    SceneManager::RegisterScene(ToString(GameScenes::WatchMovieCoin), BuildWatchMovieCoinScene);
    SceneManager::RegisterScene(ToString(GameScenes::WatchMovieFailure), BuildWatchMovieFailureScene);
    SceneManager::RegisterScene(ToString(GameScenes::Purchase), BuildPurchaseScene);
    // The scene name and the builder's name differ here: WatchMovieCoinGet opens the general
    // coins-earned dialog.
    SceneManager::RegisterScene(ToString(GameScenes::WatchMovieCoinGet), BuildCoinGetScene);
    SceneManager::RegisterScene(ToString(GameScenes::Mission), BuildMissionScene);
    SceneManager::RegisterScene(ToString(GameScenes::MissionAchievement), BuildMissionAchievementScene);
    // The shopping screen, its item detail and exchange notice, and the rows' templates.
    SceneManager::RegisterScene(ToString(GameScenes::shopping), BuildShoppingScene);
    SceneManager::RegisterScene(ToString(GameScenes::ShoppingExplanation), BuildShoppingExplanationScene);
    SceneManager::RegisterScene(ToString(GameScenes::ExchangeAchievement), BuildExchangeAchievementScene);
    RegisterShopTemplates();
    RegisterWalletTemplates();
    RegisterShopHooks();
}

}  // namespace popshop
