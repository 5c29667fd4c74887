// Harness "stall": the shop floor of the persistent root drawn with the least it needs: the
// decorated stall, the cart of packages standing for the shelf's display, a look per customer
// copying its walker, the brothers' looks and a status line. The floor sells as it does behind
// every scene; Space calls a VIP series (a queue at the slots), Return an advertising burst and
// Backspace pauses.
// What happens is printed ("stall harness: ...") with its frame, for scripts and tests. Give it
// a save that has finished the first play and holds stock, or nobody comes.
//
// Layout: the floor's x = ±5.4 at the frame's edges, the brothers' walk ±4.96 inside, the street's
// ends ±10 outside.
#include <cstdio>
#include <string>

#include "Harnesses.h"
#include "core/GameDataManager.h"
#include "engine/base/CompositeFormat.h"
#include "engine/base/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/rx/FrameStreams.h"
#include "market/BrotherBlueView.h"
#include "market/BrotherPinkView.h"
#include "market/CustomerFigure.h"
#include "market/Market.h"
#include "market/MarketCartView.h"
#include "market/MarketView.h"
#include "market/ShopStockView.h"
#include "market/scenes/StallScene.h"
#include "shell/scenes/ShellUi.h"

namespace popshop::harness {

namespace {

constexpr const char* kSceneName = "Harness/Stall";
constexpr int kSeed = 20240701;

// The frame number is added here, so callers pass only the event. The flush sends each line out at
// once even when stdout is a pipe, which would otherwise hold text back in its buffer.
void Say(const std::string& what) {
    std::printf("stall harness: %s at frame %d\n", what.c_str(), engine::Time::frameCount());
    std::fflush(stdout);
}

// Turns the market's events into calls on the views and printed lines; the selling itself stays in
// Market. Start dereferences the public handles, so the scene builder must have set them all
// before it runs.
class StallHarnessController : public engine::Component {
public:
    engine::Handle<engine::Transform> floor;
    engine::Handle<MarketView> stall;
    engine::Handle<MarketCartView> cart;
    engine::Handle<BrotherBlueView> blue;
    engine::Handle<engine::Transform> pinkTarget;
    engine::Handle<engine::ui::Text> statusText;

protected:
    void Start() override {
        engine::Random::InitState(kSeed);  // the same customers every run, for scripts
        Market& market = Market::Instance();
        BrotherPinkView& pink = BrotherPinkView::Instance();
        stall->SetAllItem();
        // The gauge is looked up under the floor and may be absent, which is why this method and
        // OnRefill both test the handle before using it.
        stockGauge_ = floor->GetComponentInChildren<ShopStockView>();
        if (stockGauge_) {
            stockGauge_->SetTextActive(true);
            stockGauge_->SetStock(GameDataManager::GameData().StorageTanks);
        }
        cart->Initialize();
        // The cart gets its full display before the sale and refill subscriptions below, because
        // those change single positions of a cart that is already filled.
        cart->SetStock(Shown(), false);
        pink.SetBrotherView(*pinkTarget);

        // The callbacks capture this, while the market is a shared instance. AddTo ties each
        // subscription to this component so that none of them calls into a destroyed controller.
        market.IsPause.Subscribe([this, &pink](bool paused) {
            blue->SetActive(!paused);
            pink.SetActive(!paused);
        }).AddTo(*this);
        // ObserveAdd reports only later arrivals, so customers already in the list get their
        // figures from this loop. Without it they would stay invisible.
        for (const auto& customer : market.CustomerControllerList()) Show(customer);
        market.CustomerControllerList().ObserveAdd().Subscribe([this](const auto& added) { Show(added.value); }).AddTo(*this);
        market.SellObservable().Subscribe([this](int coin) {
            blue->SellAction();
            Say(engine::Format("{0} coins", coin));
        }).AddTo(*this);
        market.SellOrderSubject().Subscribe([this](const std::vector<int>& positions) {
            std::string sold;
            // Each number goes in with a leading space, so positions 3 and 5 print as "packages
            // sold from 3 5".
            for (int p : positions) {
                cart->SellStock(p);
                sold += " " + std::to_string(p);
            }
            Say("packages sold from" + sold);
        }).AddTo(*this);
        market.RefillSubject().Subscribe([this](const Market::RefillEvent& refill) { OnRefill(refill); }).AddTo(*this);
        // Only Close puts the brothers in their closed looks; whatever other state arrives is
        // treated and printed as open.
        market.CurrentShopState().Subscribe([this, &pink](ShopState state) {
            if (state == ShopState::Close) {
                pink.SetSleepy();
                blue->CloseAction();
            } else {
                pink.SetNormal();
                blue->OpenAction();
            }
            Say(state == ShopState::Close ? "closed" : "open");
        }).AddTo(*this);
        // Picks up a tasting the game data already holds: it needs both portions left and an open
        // shop. From then on Update keeps the shown count current.
        if (GameDataManager::GameData().TastingCount > 0 && market.CurrentShopState().Value() == ShopState::Open) {
            pink.StartTasting();
            pink.SetTastingCount(GameDataManager::GameData().TastingCount);
        }
        Say(engine::Format("{0} units on the shelf, {1} tasting portions", static_cast<int>(GameDataManager::GameData().ShopStock.size()),
                           GameDataManager::GameData().TastingCount));
    }

    void Update() override {
        Market& market = Market::Instance();
        if (engine::Input::GetKeyDown(engine::KeyCode::Space)) {
            Say("a VIP series");
            market.VipAction();
        }
        if (engine::Input::GetKeyDown(engine::KeyCode::Return)) {
            Say("an advertising burst");
            market.AdClickAction();
        }
        // Only the flag is flipped here; the subscription made in Start switches the brothers off
        // and on in response.
        if (engine::Input::GetKeyDown(engine::KeyCode::Backspace)) market.IsPause.SetValue(!market.IsPause.Value());
        BrotherPinkView& pink = BrotherPinkView::Instance();
        // The count is copied from the game data every frame while the tasting runs, so no event
        // is needed when a portion goes.
        if (pink.IsTasting()) pink.SetTastingCount(GameDataManager::GameData().TastingCount);
        const bool walking = !pink.IsWaiting();
        // Prints on a change only, not every frame. The remembered value starts as false, so a
        // brother already walking at the first update is reported, while a resting one is not.
        if (walking != pinkWalking_) {
            pinkWalking_ = walking;
            Say(walking ? "the pink brother walks" : "the pink brother rests");
        }
        const GameData& data = GameDataManager::GameData();
        int tanks = 0;
        for (const auto& tank : data.StorageTanks) tanks += tank.Stock();
        // The bracketed coin and heart amounts are the waiting ones, shown beside the totals and
        // not added into them.
        statusText->SetText(engine::Format("shelf {0}   tank {1}   sold {2}\ncoins {3} (+{4})   hearts {5} (+{6})\ntasting portions {7}",
                                           static_cast<int>(data.ShopStock.size()), tanks, data.TotalSales(), data.Coin(),
                                           data.WaitAddCoin, data.Heart, data.WaitAddHeart, data.TastingCount));
    }

private:
    // Keeps the market's shuffled order but drops positions that have no flavour in the display.
    // With the order 4, 0, 2 and three flavours, position 4 is skipped and the result holds 0,
    // then 2.
    std::vector<MarketCartView::Placement> Shown() const {
        const Market& market = Market::Instance();
        std::vector<MarketCartView::Placement> shown;
        for (int position : market.ShuffledOrder())
            if (position < static_cast<int>(market.DisplayFlavors().size()))
                shown.push_back({position, market.DisplayFlavors()[static_cast<std::size_t>(position)]});
        return shown;
    }

    // Gives one customer a figure under the floor and reports when it takes a slot. The
    // subscription is tied to the walker rather than to this controller, because its callback
    // holds the walker's raw pointer and must end with it.
    void Show(const Market::Customer& customer) {
        CustomerController* walker = customer.get();
        if (!walker) return;
        CustomerFigure::Generate(*floor, *walker);
        walker->State().AsObservable().Subscribe([walker](CustomerState state) {
            if (state == CustomerState::Order) Say(engine::Format("slot {0} taken", walker->orderPositionIndex));
        }).AddTo(*walker);
    }

    // The tank gauge is updated for both kinds of refill. A reorder then replaces the whole cart
    // and returns, since the single positions need no separate refill after that.
    void OnRefill(const Market::RefillEvent& refill) {
        if (stockGauge_) stockGauge_->SetStock(GameDataManager::GameData().StorageTanks);
        if (refill.isReorder) {
            cart->SetStock(Shown(), true);
            Say("the cart is redrawn");
            return;
        }
        const auto& display = Market::Instance().DisplayFlavors();
        std::string filled;
        for (int position : refill.refillList) {
            // A position past the end of the display would index outside the vector. With three
            // flavours and a refill list of 1 and 5, only 1 is refilled and printed.
            if (position >= static_cast<int>(display.size())) continue;
            cart->Refill(position, display[static_cast<std::size_t>(position)], true);
            filled += " " + std::to_string(position);
        }
        // When every position was skipped, or the list was empty, nothing is printed.
        if (!filled.empty()) Say("packages back at" + filled);
    }

    engine::Handle<ShopStockView> stockGauge_;
    bool pinkWalking_ = false;
};

// Everything on the shop floor is parented to one object, which also carries the controller;
// Start's search for the stock gauge covers that object's children.
void BuildStallHarnessScene(engine::Scene& scene) {
    using namespace ui;
    market::BuildFloorCamera(nullptr, market::StallCameraCentreY, market::StallCameraHalfHeight);
    auto& floor = engine::GameObject::Create("Stall");
    market::BuildStreetBackdrop(floor.transform());
    auto& stall = market::BuildStall(floor.transform());

    auto& cart = market::BuildCart(floor.transform());
    auto& blue = market::BuildBlueBrother(floor.transform());
    auto& pinkTarget = engine::GameObject::Create("PinkTarget", &floor.transform());

    auto& canvas = MakeCanvas(scene, "Canvas", 0);
    auto& panel = Picture(canvas, "Status", "UI/Common/Panel", {Bottom, {0.f, 140.f}, {720.f, 170.f}});
    auto& status = Label(panel.transform(), "Text", "", {Center, {0.f, 0.f}, {680.f, 140.f}}, 28, Hex("#5b3a29"));
    Label(canvas, "Keys", "Space: VIP   Return: advert   Backspace: pause", {Bottom, {0.f, 320.f}, {700.f, 50.f}}, 28, Hex("#5b3a29"));

    auto& controller = floor.AddComponent<StallHarnessController>();
    controller.floor = &floor.transform();
    controller.stall = &stall;
    controller.cart = &cart;
    controller.blue = &blue;
    controller.pinkTarget = &pinkTarget.transform();
    controller.statusText = &status;
}

}  // namespace

// Nothing is registered until the returned function is called. The same constant serves as the
// registered name and the first scene, so the two can't drift apart.
Harness StallHarness() {
    return {"stall", "the shop floor selling at the stall: customers, packages and the brothers",
            [] { engine::SceneManager::RegisterScene(kSceneName, BuildStallHarnessScene); }, kSceneName};
}

}  // namespace popshop::harness
