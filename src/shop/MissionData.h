// A row of the "MissionData" worksheet: one mission, the counter it measures, the target and the
// reward. Normal rows of one condition form a chain of rising targets in sheet order; daily rows
// are the pool the daily roll-over picks from.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace popshop {

enum class MissionCategory { None = 0, Normal = 1, Daily = 2 };
enum class MissionRewardType { Coin = 1, ShopCustomizeCoin = 2 };

// Which progress counter a mission measures. Codes 8 to 55 are the sales of one flavour: for
// flavour k, 8 + 2(k - 1) at any rarity and 9 + 2(k - 1) above Normal.
enum class MissionCondition {
    CornCount = 1,
    CustomerCount = 2,
    SalesCount = 3,
    RareSalesCount = 4,
    CoinConsumeCount = 5,
    RecipeCount = 6,
    BulkOrderDeliveredCount = 7,
    SaltSalesCount = 8,
    RareSaltSalesCount = 9,
    CaramelSalesCount = 10,
    RareCaramelSalesCount = 11,
    PepperSalesCount = 12,
    RarePepperSalesCount = 13,
    HoneySalesCount = 14,
    RareHoneySalesCount = 15,
    CheeseSalesCount = 16,
    RareCheeseSalesCount = 17,
    SoysourceSalesCount = 18,
    RareSoysourceSalesCount = 19,
    StrawberrySalesCount = 20,
    RareStrawberrySalesCount = 21,
    GreenteaSalesCount = 22,
    RareGreenteaSalesCount = 23,
    ChocolateSalesCount = 24,
    RareChocolateSalesCount = 25,
    NoriSaltSalesCount = 26,
    RareNoriSaltSalesCount = 27,
    ButterSoysourceSalesCount = 28,
    RareButterSoysourceSalesCount = 29,
    PepperCheeseSalesCount = 30,
    RarePepperCheeseSalesCount = 31,
    SaltCaramelSalesCount = 32,
    RareSaltCaramelSalesCount = 33,
    NoriButterSalesCount = 34,
    RareNoriButterSalesCount = 35,
    MilkChocolateSalesCount = 36,
    RareMilkChocolateSalesCount = 37,
    CaramelCheeseSalesCount = 38,
    RareCaramelCheeseSalesCount = 39,
    HoneyButterSalesCount = 40,
    RareHoneyButterSalesCount = 41,
    GreenteaMilkSalesCount = 42,
    RareGreenteaMilkSalesCount = 43,
    StrawberryChocolaSalesCount = 44,
    RareStrawberryChocolateSalesCount = 45,
    NoriSoysourceSalesCount = 46,
    RareNoriSoysourceSalesCount = 47,
    SaltButterSalesCount = 48,
    RareSaltButterSalesCount = 49,
    StrawberryMilkSalesCount = 50,
    RareStrawberryMilkSalesCount = 51,
    SaltChocolateSalesCount = 52,
    RareSaltChocolateSalesCount = 53,
    ChocolateGreenteaSalesCount = 54,
    RareChocolateGreenteaSalesCount = 55,
    WatchVideo = 56,
    VipCustomer = 57,
    UseFertilizer = 58,
    UseAdWalker = 59,
    UseAutoCook = 60,
};

struct MissionData {
    int id = 0;
    int category = 0;
    int shopLevel = 0;  // offered once GameData.ViewedShopLevel is at least this
    int condition = 0;
    int count = 0;      // the counter's target
    int rewardType = 0;
    int reward = 0;
    std::string text;   // the shown text comes from Text()

    MissionCategory Category() const { return static_cast<MissionCategory>(category); }
    MissionCondition Condition() const { return static_cast<MissionCondition>(condition); }
    MissionRewardType RewardType() const { return static_cast<MissionRewardType>(rewardType); }
    std::string Text() const;  // "Mission/MissionText{0:0000}" with the id
};

void from_json(const nlohmann::json& row, MissionData& data);

}  // namespace popshop
