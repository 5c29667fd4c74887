// The shop floor: sells the shelf to customers in every scene, on the persistent root object.
// Stock side (Market.cpp): the display order in which customers take the shelf's units, the
// sale and its price, the settlement of an order batch (coins into the balance 1.5 s after the
// sale, hearts 1 s later), the refill from the storage tanks and the rebuild of the display when
// the shelf runs low. Customer side (MarketCustomers.cpp): arrivals, the walk to the stall, the
// waiting line, the order slots, the order batches, the tutorial customer and the promotion.
//
// Shelf units are compared by flavour and grade only (a unit's Stock is 0 or 1 on the shelf),
// so the display holds copies of the shelf's values and the shelf stays a plain list.
#pragma once

#include <utility>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "core/ProductStockData.h"
#include "market/CustomerTypes.h"
#include "market/ShopCustomize.h"

namespace engine {
struct ObjectTemplate;
}

namespace popshop {

class CustomerController;
class CustomerData;
class CustomerFlow;
class CustomerSetting;
class GameData;

class Market : public SingletonBehaviour<Market> {
public:
    static constexpr int ShopStockCount = 20;
    static constexpr float waitSellTime = 1.5f;    // from a sale to its coins in the balance
    static constexpr float waitRefillTime = 1.f;   // from the coins to the hearts and the buyers leaving
    static constexpr float LeaveDelaySeconds = 1.5f;  // a customer with nothing to buy leaves after this

    using Customer = engine::Handle<CustomerController>;
    using CustomerCollection = engine::ReactiveCollection<Customer>;
    struct RefillEvent {
        bool isReorder = false;      // the whole display was rebuilt
        std::vector<int> refillList; // or these positions were filled
    };

    // Set on the persistent root object; the code never assigns them.
    engine::Handle<CustomerFlow> customerFlow;
    engine::Handle<engine::GameObject> orderPosisionObject;  // its children are the order slots
    engine::Handle<CustomerData> customerData;
    engine::Handle<CustomerSetting> customerSetting;
    const engine::ObjectTemplate* customerControllerPrefab = nullptr;

    // While true no customer comes and every customer stands still.
    engine::ReactiveProperty<bool> IsPause{false};

    // ---- read-only views for the scenes that draw the floor (do not keep the references) ----
    float TastingCustomerInterval() const;
    const std::vector<ProductStockData>& DisplayFlavors() const { return displayFlavors_; }
    const std::vector<int>& ShuffledOrder() const { return shuffledOrder_; }
    const engine::ReactiveProperty<ShopState>& CurrentShopState() const { return shopState_; }
    const CustomerCollection& CustomerControllerList() const { return customerControllerList_; }
    const CustomerCollection& CustomerList() const { return customerList_; }
    const CustomerCollection& WaitCustomerList() const { return waitCustomerList_; }
    const engine::ReactiveProperty<bool>& IsPromotion() const { return isPromotion_; }
    int OrderIndex() const { return orderIndex_; }
    int SalesBonus() const { return salesBonus_; }
    // The coins of each settled sale, at the moment they enter the balance.
    engine::Observable<int> SellObservable() const { return sellObservable_.AsObservable(); }
    // The display positions sold in that sale.
    engine::Observable<std::vector<int>> SellOrderSubject() const { return sellOrderSubject_.AsObservable(); }
    engine::Observable<RefillEvent> RefillSubject() const { return refillSubject_.AsObservable(); }

    // ---- stock side ----
    // The sales bonus from the Sales entry; the map goes on to the customer flow.
    void UpdateBonus(const ShopCustomizeBonusList& bonusList);
    // The display becomes the shelf, every position open, in random order.
    void ReShuffle(const std::vector<ProductStockData>& shopStock);
    static std::vector<int> ShuffleOrder(int length);
    // Close when the shelf is empty, else Open.
    void CheckStock(const std::vector<ProductStockData>& shopStock);
    // Gives display positions to the shelf units that have none; the positions filled.
    std::vector<int> RefillDisplayFlavors(const std::vector<ProductStockData>& shopStock);
    // Whether a shelf of this many units must rebuild its display (remaining positions too high).
    bool CheckRemaining(int currentShopStockCount) const { return CheckRemaining(currentShopStockCount, shuffledOrder_); }
    // The rule itself: 14 units or more never; 8 to 13 when a position from 14 up remains; 7 or
    // fewer when one from 8 up remains.
    static bool CheckRemaining(int currentShopStockCount, const std::vector<int>& remaining);
    // Sells the records off the shelf (first equal unit each); the coins earned. Does not save.
    int SellPopcorn(const std::vector<ProductStockData>& stockDataList);
    // Fills the shelf from the tanks in the saved refill mode, then saves.
    void RefillShopStockData();
    std::pair<bool, int> GetCustomerData(CustomerType customerType) const;
    // Repair: at most 20 units (surplus off the front), no flavour id at or below 0. Does not save.
    void CheckAndFixStock();
    void SetGameData(GameData& newGameData) { gameData_ = &newGameData; }
    static void StockFlavorLog();

    // ---- customer side ----
    // A new walker under the floor, paused with it and routed at its move ends. Good for this frame.
    CustomerController& SpawnCustomer();
    // The first-play tutorial's customer standing at the centre.
    CustomerController& SetTutorialCustomer();
    // An advertising burst, the promotion flag on until it ends.
    void AdClickAction();
    void VipAction();
    // Serves the customers that stepped into their order slots in one frame, in that order: who
    // takes which display positions, who complains or leaves, then the settlement.
    void ServeBatch(const std::vector<Customer>& batch);

protected:
    void Start() override;

private:
    // Market.cpp
    GameData& Data() const;
    void Settle(std::vector<int> orders, std::vector<Customer> buyers);
    void MoveSaleCoins(int coin, std::vector<int> orders, int buyerCount, std::vector<Customer> buyers,
                       RefillEvent refill);
    void RefillTankByTank(std::vector<ProductStockData>& shelf, int want);
    void RefillOneByOne(std::vector<ProductStockData>& shelf, int want);
    void LogMissingUnit(const ProductStockData& record);

    // MarketCustomers.cpp
    void WireCustomers();
    std::vector<engine::Handle<engine::Transform>> OrderPositions() const;
    void OnArrival(CustomerType type);
    void RouteMoveEnd(CustomerController& customer, CustomerMovingType ended);
    void JoinStall(const Customer& customer);
    void AssignSlots();
    void LeaveLater(const Customer& customer);
    void CheckPinkWalk();
    void OnPromotion(bool promoting);
    bool SlotTaken(int slot) const;
    void Forget(const Customer& customer);

    GameData* gameData_ = nullptr;
    std::vector<ProductStockData> displayFlavors_;
    std::vector<int> shuffledOrder_;
    engine::ReactiveProperty<ShopState> shopState_{ShopState::Open};
    CustomerCollection customerControllerList_, customerList_, waitCustomerList_;
    engine::Subject<Customer> requestSubject_;
    engine::Subject<engine::Unit> orderSubject_;
    engine::ReactiveProperty<bool> isPromotion_{false};
    engine::Subject<int> sellObservable_;
    engine::Subject<std::vector<int>> sellOrderSubject_;
    engine::Subject<RefillEvent> refillSubject_;
    int orderIndex_ = 0;
    int oneByOneIndex_ = 0;
    int salesBonus_ = 0;
    int maxOrder_ = 0;
};

}  // namespace popshop
