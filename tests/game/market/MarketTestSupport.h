// Shared set-up for the market's tests: a fresh progress record in a data folder of its own, a
// test runtime and the worksheet manager over the shipped resources, or over worksheets a test
// authors itself; and a started shop floor over small authored worksheets.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Runtime.h"
#include "market/BrotherPinkView.h"
#include "market/CustomerController.h"
#include "market/CustomerData.h"
#include "market/CustomerFlow.h"
#include "market/CustomerSetting.h"
#include "market/Market.h"
#include "engine/core/TestRuntime.h"
#include "tests/game/StoreFixture.h"
#include "tests/game/WorksheetRoot.h"

namespace popshop::testing {

// A fresh record, the worksheet manager and a test runtime over a resource root of type Root.
template <class Root>
class MarketFixtureOver : public RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        if constexpr (std::is_same_v<Root, AuthoredResourceRoot>) root_.Author("DownloadDate", "2024/05/01");
        engine::GameObject::Create("Worksheets").AddComponent<SpreadsheetDataManager>();
        data_ = &GameDataManager::GameData();
    }
    engine::TestRuntime rt_;
    Root root_;
    GameData* data_ = nullptr;
};

// The shipped resources.
struct ShippedResourceRoot : ScopedResourceRoot {
    ShippedResourceRoot() : ScopedResourceRoot(POPSHOP_RESOURCE_DIR) {}
};
using ShippedMarketFixture = MarketFixtureOver<ShippedResourceRoot>;

// Worksheets the test writes before it first reads them.
class AuthoredMarketFixture : public MarketFixtureOver<AuthoredResourceRoot> {
protected:
    void Author(const std::string& name, const std::string& json) { root_.Author(name, json); }
};

}  // namespace popshop::testing

namespace popshop::testing {

// A shop floor over small authored worksheets: flavours 1 to 3 (grade prices 10..60, 20..70,
// 30..80), the six grades, no customisation bonus, one shop level of 10 customers per ten minutes;
// a plain customer template and a persistent floor object with its order slots.
class ShopFloorFixture : public AuthoredMarketFixture {
protected:
    static inline const std::string kCustomerTemplate = "Test/Customer";

    void SetUp() override {
        AuthoredMarketFixture::SetUp();
        Author("ProductData", R"([
            {"id": 1, "prefabName": "a", "rarity1Price": 10, "rarity2Price": 20, "rarity3Price": 30, "rarity4Price": 40, "rarity5Price": 50, "rarity6Price": 60},
            {"id": 2, "prefabName": "b", "rarity1Price": 20, "rarity2Price": 30, "rarity3Price": 40, "rarity4Price": 50, "rarity5Price": 60, "rarity6Price": 70},
            {"id": 3, "prefabName": "c", "rarity1Price": 30, "rarity2Price": 40, "rarity3Price": 50, "rarity4Price": 60, "rarity5Price": 70, "rarity6Price": 80}])");
        Author("RarityData", R"([{"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}, {"id": 5}, {"id": 6}])");
        Author("ShopCustomizeBonusData", "[]");
        Author("ShopLevelData", R"([{"id": 1, "shopLevel": 1, "heart": 0, "customer": 10}])");
        engine::ObjectTemplates::Register(kCustomerTemplate, [](engine::GameObject& root) {
            root.AddComponent<CustomerController>();
        });
        data_->FinishedFlags = TutorialFlag::FirstPlay;
    }
    void TearDown() override {
        engine::ObjectTemplates::Unregister(kCustomerTemplate);
        AuthoredMarketFixture::TearDown();
    }

    // The floor object with `slots` order slots; with the arrival scheduler (set up by
    // `configureFlow` before it wakes) and the pink brother when asked. Started.
    Market& BuildFloor(int slots = 3, bool withFlow = false, const std::function<void(CustomerFlow&)>& configureFlow = {},
                       bool withPink = false) {
        engine::Runtime::Current().SuspendWake();
        auto& root = engine::GameObject::Create("DontDestroyObject");
        engine::Object::DontDestroyOnLoad(root);
        auto& slotObject = engine::GameObject::Create("OrderPositions", &root.transform());
        for (int i = 0; i < slots; ++i) {
            auto& slot = engine::GameObject::Create("Slot" + std::to_string(i), &slotObject.transform());
            slot.transform().SetLocalPosition({-1.5f + 1.5f * static_cast<float>(i), 0.8f, 0.f});
        }
        setting_ = &root.AddComponent<CustomerSetting>();
        looks_ = &root.AddComponent<CustomerData>();
        if (withFlow) flow_ = &root.AddComponent<CustomerFlow>();
        if (flow_ && configureFlow) configureFlow(*flow_);
        if (withPink) {
            pink_ = &root.AddComponent<BrotherPinkView>();
            pink_->pinkTransform = &engine::GameObject::Create("PinkWalker", &root.transform()).transform();
        }
        market_ = &root.AddComponent<Market>();
        market_->orderPosisionObject = &slotObject;
        market_->customerSetting = setting_;
        market_->customerData = looks_;
        market_->customerFlow = flow_;
        market_->customerControllerPrefab = engine::ObjectTemplates::Find(kCustomerTemplate);
        engine::Runtime::Current().ResumeWake();
        rt_.StepFrame();
        return *market_;
    }

    static std::vector<ProductStockData> Units(int flavor, ProductRarity rarity, int count) {
        return std::vector<ProductStockData>(static_cast<std::size_t>(count), ProductStockData{flavor, rarity, 1});
    }
    static StorageTank Tank(int flavor, int stock, ProductRarity rarity = ProductRarity::Normal) {
        StorageTank tank;
        tank.Capacity = Const::TankCapacity;
        tank.FlavorId = flavor;
        if (stock > 0) tank.AddStock(rarity, stock);
        return tank;
    }
    // A customer standing in slot `slot` with an order, as the traffic hands it to a batch.
    Market::Customer OrderingCustomer(int orderCount, CustomerType type = CustomerType::Customer, int slot = 0) {
        CustomerController& customer = market_->SpawnCustomer();
        customer.Setup({}, {0.f, 0.8f});
        customer.OrderCount = orderCount;
        customer.CustomerType = type;
        customer.orderPositionIndex = slot;
        return &customer;
    }

    Market* market_ = nullptr;
    CustomerFlow* flow_ = nullptr;
    BrotherPinkView* pink_ = nullptr;
    CustomerSetting* setting_ = nullptr;
    CustomerData* looks_ = nullptr;
};

}  // namespace popshop::testing
