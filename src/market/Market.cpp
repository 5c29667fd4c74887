// The shop floor's stock side: display order, sale, settlement, refill from the tanks.
//
// Index: start-up · display order · sale · settlement · refill from the tanks · repair and log
#include "market/Market.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <stdexcept>
#include <string>

#include "core/BehaviourExtensions.h"
#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/base/CompositeFormat.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/rx/FrameStreams.h"
#include "core/ProductData.h"
#include "market/CustomerController.h"
#include "market/CustomerFlow.h"
#include "market/CustomerSetting.h"
#include "shop/CoinManager.h"

namespace popshop {

namespace {

// Sells units from the shelf, refills it from the tanks and maintains the random order in which
// units are displayed. Settle turns ordered positions into units, sells them, saves and refills at
// once; after a delay MoveSaleCoins hands over the coins, and after a second one the hearts, the
// refill event and the buyers' departure follow. The entries of shuffledOrder_ are positions in
// displayFlavors_, so a change to one has to fit the other.
constexpr float kDisplayCheckSeconds = 1.f;

// Units carry no identity beyond flavour and grade, so a sale may take any equal unit from the
// shelf.
bool SameUnit(const ProductStockData& a, const ProductStockData& b) {
    return a.FlavorId == b.FlavorId && a.Rarity == b.Rarity;
}

std::string RarityName(ProductRarity rarity) {
    switch (rarity) {
        case ProductRarity::Normal: return "Normal";
        case ProductRarity::Yellow: return "Yellow";
        case ProductRarity::Copper: return "Copper";
        case ProductRarity::Silver: return "Silver";
        case ProductRarity::Gold: return "Gold";
        case ProductRarity::Rainbow: return "Rainbow";
    }
    return std::to_string(static_cast<int>(rarity));
}

// ",1,2,3": every flavour id preceded by a comma.
std::string FlavorIds(const std::vector<ProductStockData>& list) {
    std::string text;
    for (const auto& unit : list) text = engine::Format("{0},{1}", text, unit.FlavorId);
    return text;
}

// The positions in a random order: a uniform key each, sorted by key.
std::vector<int> Shuffled(std::vector<int> positions) {
    std::vector<std::pair<float, int>> keyed;
    keyed.reserve(positions.size());
    // The keys are drawn once, before sorting, because a comparison that drew random numbers would
    // have no consistent order. Positions 0, 1, 2 with keys 0.7, 0.2, 0.5 come out as 1, 2, 0.
    for (int position : positions) keyed.emplace_back(engine::Random::value(), position);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) positions[i] = keyed[i].second;
    return positions;
}

}  // namespace

// ---- start-up ----

void Market::Start() {
    shopState_.AddTo(*this);
    customerControllerList_.AddTo(*this);
    customerList_.AddTo(*this);
    waitCustomerList_.AddTo(*this);
    requestSubject_.AddTo(*this);
    orderSubject_.AddTo(*this);
    isPromotion_.AddTo(*this);
    sellObservable_.AddTo(*this);
    sellOrderSubject_.AddTo(*this);
    refillSubject_.AddTo(*this);

    gameData_ = &GameDataManager::GameData();
    UpdateBonus(ShopCustomize::GetBonusList(gameData_->ShopCustomizeLevel));
    ReShuffle(gameData_->ShopStock);
    engine::rx::Interval(kDisplayCheckSeconds)
        .Subscribe([this](std::int64_t) {
            // When the order has run out while the shelf still holds units, a new order is dealt
            // and the shop opens again. This is looked at once a second.
            if (shuffledOrder_.empty() && !Data().ShopStock.empty()) {
                ReShuffle(Data().ShopStock);
                shopState_.SetValue(ShopState::Open);
            }
        })
        .AddTo(*this);
    // The state is set from the loaded shelf before the customers are wired, so they start with a
    // shop that is already open or closed.
    CheckStock(gameData_->ShopStock);
    WireCustomers();
}

// Until Start has stored the record this falls back to the global one, so the methods built on it
// also work before Start.
GameData& Market::Data() const { return gameData_ ? *gameData_ : GameDataManager::GameData(); }

float Market::TastingCustomerInterval() const {
    return customerFlow ? customerFlow->TastingCustomerInterval() : CustomerFlow::DefaultTastingCustomerInterval;
}

void Market::UpdateBonus(const ShopCustomizeBonusList& bonusList) {
    // The sales bonus stays here for SellPopcorn, and the whole list goes on to the customer flow.
    // A category missing from the list counts as 0, which also clears an earlier bonus.
    const auto sales = bonusList.find(ShopCustomizeBonusCategory::Sales);
    salesBonus_ = sales == bonusList.end() ? 0 : sales->second.second;
    if (auto* flow = customerFlow.get()) flow->UpdateBonus(bonusList);
}

std::pair<bool, int> Market::GetCustomerData(CustomerType customerType) const {
    if (!customerSetting) throw std::logic_error("Market: no customer setting on the shop floor");
    return customerSetting->GetCustomerData(customerType);
}

// ---- display order ----

void Market::ReShuffle(const std::vector<ProductStockData>& shopStock) {
    // Copy and order are replaced together: afterwards the order holds each position of the new
    // copy exactly once.
    displayFlavors_ = shopStock;
    shuffledOrder_ = ShuffleOrder(static_cast<int>(shopStock.size()));
}

std::vector<int> Market::ShuffleOrder(int length) {
    std::vector<int> positions(static_cast<std::size_t>(std::max(0, length)));
    std::iota(positions.begin(), positions.end(), 0);
    return Shuffled(std::move(positions));
}

void Market::CheckStock(const std::vector<ProductStockData>& shopStock) {
    // Overwrites whatever state was there, Busy included.
    shopState_.SetValue(shopStock.empty() ? ShopState::Close : ShopState::Open);
}

std::vector<int> Market::RefillDisplayFlavors(const std::vector<ProductStockData>& shopStock) {
    const int size = static_cast<int>(shopStock.size());
    // The number of positions the order lacks to cover the shelf. With five units and an order of
    // 3, 0 it is 3, and the loop below finds positions 1, 2 and 4.
    const int diff = size - static_cast<int>(shuffledOrder_.size());
    if (diff <= 0) return {};
    std::vector<int> fresh;
    for (int position = 0; position < size && static_cast<int>(fresh.size()) < diff; ++position)
        if (std::find(shuffledOrder_.begin(), shuffledOrder_.end(), position) == shuffledOrder_.end())
            fresh.push_back(position);
    fresh = Shuffled(std::move(fresh));
    // New positions go behind the ones still waiting, whose sequence and flavours stay as they
    // were.
    shuffledOrder_.insert(shuffledOrder_.end(), fresh.begin(), fresh.end());
    // The copy grows but never shrinks here, so every position still in the order remains a valid
    // index.
    if (shopStock.size() > displayFlavors_.size())
        displayFlavors_.insert(displayFlavors_.end(), shopStock.begin() + static_cast<std::ptrdiff_t>(displayFlavors_.size()),
                               shopStock.end());
    // The shelf's last unit goes to the first new position, the one before it to the second...
    for (std::size_t j = 0; j < fresh.size(); ++j)
        displayFlavors_[static_cast<std::size_t>(fresh[j])] = shopStock[static_cast<std::size_t>(size - 1) - j];
    return fresh;
}

bool Market::CheckRemaining(int currentShopStockCount, const std::vector<int>& remaining) {
    auto anyAbove = [&remaining](int limit) {
        return std::any_of(remaining.begin(), remaining.end(), [limit](int p) { return p > limit; });
    };
    // Tells whether a position left in the order lies too high for the present stock, which makes
    // Settle deal anew. Ten units with position 14 left give true, but with position 13 false;
    // seven units with position 8 left give true, eight units with the same position false.
    if (currentShopStockCount >= 14) return false;
    if (anyAbove(13)) return true;
    if (currentShopStockCount > 7) return false;
    return anyAbove(7);
}

// ---- sale ----

int Market::SellPopcorn(const std::vector<ProductStockData>& stockDataList) {
    auto& shelf = Data().ShopStock;
    if (shelf.empty()) return 0;
    auto& sheets = SpreadsheetDataManager::Instance();
    const auto products = sheets.GetBaseDataList<ProductData>(Const::ProductDataSheet);
    const auto rarities = sheets.GetBaseDataList<RarityData>(Const::RarityDataSheet);
    int coins = 0;
    for (const ProductStockData& record : stockDataList) {
        // Each record removes one unit, so two equal records need two equal units on the shelf.
        const auto unit = std::find_if(shelf.begin(), shelf.end(), [&](const auto& s) { return SameUnit(s, record); });
        // A record without a unit is logged and brings neither coins nor a sales count; the
        // remaining records are still sold.
        if (unit == shelf.end()) {
            LogMissingUnit(record);
            continue;
        }
        shelf.erase(unit);
        // Counted before the price is looked up, so a unit sold for 0 coins is in the statistics
        // too.
        Data().AddSalesCount(record.FlavorId, 1, record.Rarity);
        const auto product = std::find_if(products.begin(), products.end(), [&](const auto& p) { return p->id == record.FlavorId; });
        const auto rarity = std::find_if(rarities.begin(), rarities.end(),
                                         [&](const auto& r) { return r->id == static_cast<int>(record.Rarity); });
        if (product == products.end() || rarity == rarities.end()) {
            // The unit is gone to its customer, but there is no price to ask for it.
            engine::Log::Error(engine::Format("Market: no price for flavour {0} of grade {1}; sold for 0 coins",
                                              record.FlavorId, static_cast<int>(record.Rarity)));
            continue;
        }
        // The bonus is added per unit, not per order: three units at 10 with a bonus of 2 bring 36
        // coins.
        coins += (*product)->GetRarityPrice((*rarity)->Rarity()) + salesBonus_;
    }
    return coins;
}

void Market::LogMissingUnit(const ProductStockData& record) {
    engine::Log::Error(engine::Format("data\n-----stockData: {0}, {1}\n-----shopStock: {2}\ndisplayFlavors: {3}",
                                      record.FlavorId, RarityName(record.Rarity), FlavorIds(Data().ShopStock),
                                      FlavorIds(displayFlavors_)));
    BehaviourExtensions::CallWaitForOneFrame(*this, [] { engine::Log::Error("DisplayFlavors Invalid"); });
}

// ---- settlement ----

void Market::Settle(std::vector<int> orders, std::vector<Customer> buyers) {
    GameData& data = Data();
    // Stands before the early return, so an empty shelf closes the shop even in a round without
    // orders.
    if (data.ShopStock.empty()) shopState_.SetValue(ShopState::Close);
    if (orders.empty()) return;

    std::vector<ProductStockData> records;
    records.reserve(orders.size());
    // Positions are turned into units before the refill below, which may give the same positions
    // other flavours. A position outside the display copy throws.
    for (int position : orders) records.push_back(displayFlavors_.at(static_cast<std::size_t>(position)));
    const int coin = SellPopcorn(records);
    const int buyerCount = static_cast<int>(buyers.size());
    // A buyer may be gone by now, so the handle is tested before its type is read.
    const int vips = static_cast<int>(std::count_if(buyers.begin(), buyers.end(), [](const Customer& c) {
        return c && c->CustomerType == CustomerType::Vip;
    }));
    // Coins and hearts are first booked as waiting and saved, so the sale is in the record even if
    // the delayed steps never run.
    data.WaitAddCoin += coin;
    data.WaitAddHeart += buyerCount;
    data.AddVipCustomerCount(vips);
    GameDataManager::SaveGameData();

    RefillShopStockData();
    RefillEvent refill;
    // More units than positions means that new ones must join the order. Otherwise the order
    // already covers the shelf, and the only question is whether to deal it anew.
    if (data.ShopStock.size() > shuffledOrder_.size()) {
        refill.refillList = RefillDisplayFlavors(data.ShopStock);
    } else {
        refill.isReorder = CheckRemaining(static_cast<int>(data.ShopStock.size()));
        if (refill.isReorder) ReShuffle(data.ShopStock);
    }
    // The lists are captured by value, since the callback runs after Settle has returned.
    BehaviourExtensions::CallWaitForSeconds(*this, waitSellTime, [this, coin, orders, buyerCount, buyers, refill] {
        MoveSaleCoins(coin, orders, buyerCount, buyers, refill);
    });
}

void Market::MoveSaleCoins(int coin, std::vector<int> orders, int buyerCount, std::vector<Customer> buyers,
                           RefillEvent refill) {
    GameData& data = Data();
    data.MoveCoin(coin);
    GameDataManager::SaveGameData();
    // The wallet of whatever screen is open takes the coins now, so copying it into the record
    // later keeps them.
    if (CoinManager::ExistsInstance()) CoinManager::Instance().TakeSaleCoins(coin);
    // Observers hear the amount first, then the sold positions; the shop state follows from the
    // refilled shelf.
    sellObservable_.OnNext(coin);
    sellOrderSubject_.OnNext(orders);
    CheckStock(data.ShopStock);
    BehaviourExtensions::CallWaitForSeconds(*this, waitRefillTime, [this, buyerCount, buyers, refill] {
        // The hearts are moved and saved before the refill event goes out, so its observers find
        // them already in the record.
        Data().MoveHeart(buyerCount);
        GameDataManager::SaveGameData();
        refillSubject_.OnNext(refill);
        // Two delays have passed since the sale, so buyers that no longer exist are skipped. The
        // purchase is announced before the state changes, so a look hides its order bubble before
        // the leaving moves begin.
        for (const Customer& buyer : buyers) {
            if (auto* customer = buyer.get()) {
                customer->SetPurchased();
                customer->ChangeCustomerState(CustomerState::EatingLeave);
            }
        }
    });
}

// ---- refill from the tanks ----

void Market::RefillShopStockData() {
    GameData& data = Data();
    // Zero or negative for a full or overfull shelf; both refill modes then take nothing.
    const int want = ShopStockCount - static_cast<int>(data.ShopStock.size());
    switch (data.RefillMode) {
        case ProductRefillMode::TankByTank: RefillTankByTank(data.ShopStock, want); break;
        case ProductRefillMode::OneByOne: RefillOneByOne(data.ShopStock, want); break;
        default:
            throw std::out_of_range("RefillMode: " + std::to_string(static_cast<int>(data.RefillMode)) +
                                    " is not a refill mode");
    }
    GameDataManager::SaveGameData();
}

void Market::RefillTankByTank(std::vector<ProductStockData>& shelf, int want) {
    for (StorageTank& tank : Data().StorageTanks) {
        if (want <= 0) break;
        if (tank.IsEmpty()) continue;
        // Tanks are drained in list order, and the request falls by what was really received. If 5
        // units are wanted and the first tank yields 3, the next one is asked for 2.
        const auto units = tank.GetStock(want);
        shelf.insert(shelf.end(), units.begin(), units.end());
        want -= static_cast<int>(units.size());
    }
}

void Market::RefillOneByOne(std::vector<ProductStockData>& shelf, int want) {
    auto& tanks = Data().StorageTanks;
    auto held = [&tanks] {
        int total = 0;
        for (const StorageTank& tank : tanks) total += tank.Stock();
        return total;
    };
    // The stock is summed again in each round, so the loop ends when the tanks run dry, even if
    // the shelf is not full.
    while (want > 0 && held() > 0) {
        // Rebuilt for each unit, because a tank that has just given its last one must drop out of
        // the rotation.
        std::vector<StorageTank*> filled;
        for (StorageTank& tank : tanks)
            if (!tank.IsEmpty()) filled.push_back(&tank);
        // The index outlives the call, so the next refill continues the rotation. With three
        // filled tanks and 4 units wanted from index 0, the first, second, third and again the
        // first tank give one each; the index is left at 1.
        if (oneByOneIndex_ >= static_cast<int>(filled.size())) oneByOneIndex_ = 0;
        const auto units = filled[static_cast<std::size_t>(oneByOneIndex_)]->GetStock(1);
        shelf.insert(shelf.end(), units.begin(), units.end());
        ++oneByOneIndex_;
        --want;
    }
}

// ---- repair and log ----

void Market::CheckAndFixStock() {
    auto& shelf = Data().ShopStock;
    // The surplus is cut from the front, where the units that have been on the shelf longest are,
    // since refills append. The size test also keeps the unsigned subtraction from wrapping.
    if (shelf.size() > static_cast<std::size_t>(ShopStockCount))
        shelf.erase(shelf.begin(), shelf.begin() + static_cast<std::ptrdiff_t>(shelf.size() - ShopStockCount));
    // Units with an id of 0 or less are changed instead of removed, so the shelf keeps its count.
    for (auto& unit : shelf)
        if (unit.FlavorId <= 0) unit.FlavorId = 1;
}

void Market::StockFlavorLog() {
    const GameData& data = GameDataManager::GameData();
    std::string tanks;
    for (const StorageTank& tank : data.StorageTanks)
        tanks = engine::Format("{0}, flavor:{1}({2})", tanks, tank.FlavorId, tank.Stock());
    std::string text = engine::Format("tank count:{0}\ntank {1}\n", static_cast<int>(data.StorageTanks.size()), tanks);
    const auto products = SpreadsheetDataManager::Instance().GetBaseDataList<ProductData>(Const::ProductDataSheet);
    for (const auto& product : products) {
        // Units are counted by flavour alone, with all grades together.
        const int onShelf = static_cast<int>(std::count_if(data.ShopStock.begin(), data.ShopStock.end(),
                                                           [&](const auto& u) { return u.FlavorId == product->id; }));
        int inTanks = 0;
        for (const StorageTank& tank : data.StorageTanks)
            if (tank.FlavorId == product->id) inTanks += tank.Stock();
        // Products found neither on the shelf nor in a tank get no line, which keeps the log
        // short.
        if (onShelf + inTanks > 0)
            text += engine::Format("{0} shop:{1} tank:{2}\n", product->Name(), onShelf, inTanks);
    }
    engine::Log::Info(text);
}

}  // namespace popshop
