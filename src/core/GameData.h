// The player's whole persistent progress in one record: balances, what is owned, the shelf, the
// timers of the rewarded features, bulk-order, mission, automatic-cooking and mini-game state,
// finished tutorials and lifetime and daily statistics. Its setters keep the statistics in step
// with coins, corn seed and sales; nothing here saves (callers call SaveGameData afterwards).
// All counts are 32-bit and wrap on overflow, computed through unsigned arithmetic.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/GameDataRecords.h"
#include "core/PlantLineData.h"
#include "core/ProductStockData.h"
#include "core/StorageTank.h"
#include "engine/base/TimeSpan.h"

namespace popshop {

enum class TutorialFlag : uint32_t {
    None = 0,
    FirstPlay = 1,
    CornField = 2,
    Shopping = 4,
    Management = 8,
    AutoCook = 16,
    ShopCustomize = 32,
    ScrollGame = 64,
};
constexpr TutorialFlag operator|(TutorialFlag a, TutorialFlag b) {
    return static_cast<TutorialFlag>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr TutorialFlag operator&(TutorialFlag a, TutorialFlag b) {
    return static_cast<TutorialFlag>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr bool HasFlag(TutorialFlag set, TutorialFlag flag) { return (set & flag) == flag; }

enum class ProductRefillMode { OneByOne = 0, TankByTank = 1 };

// 32-bit wrapping addition and subtraction (the counters' documented overflow behaviour).
constexpr int WrapAdd(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
constexpr int WrapSub(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }

class GameData {
public:
    // Saved members, in the order of their element names ("Data0" ... "Data7"). Times are the
    // 64-bit binary date-time form (UTC kind).
    int64_t beginPlayTime = 0;                             // Data0
    std::string lastPlayedVersion;                         // Data1
    int TotalAddCoin = 0;                                  // Data1001
    int TotalSubCoin = 0;                                  // Data1002
    int TotalAddCornSeed = 0;                              // Data1003
    int TotalCustomerCount = 0;                            // Data1004
    std::vector<ProductStockData> TotalSalesList;          // Data1005
    int BulkOrderDeliveredCount = 0;                       // Data1006
    int TotalVipCustomer = 0;                              // Data1007
    int TotalUseFertiliser = 0;                            // Data1008
    int TotalUseAdWalker = 0;                              // Data1009
    int TotalUseAutoCook = 0;                              // Data1010
    std::vector<PlantLineData> PlantLineDataList;          // Data12
    int MachineLevel = 0;                                  // Data14
    std::vector<SeedlingProgressData> SeedlingDataList;    // Data15
    int cornSeed = 0;                                      // Data16
    std::vector<int> MyRecipes;                            // Data17
    std::vector<MaterialData> Material;                    // Data18
    std::vector<ProductStockData> ShopStock;               // Data19
    int64_t lastPlayTime = 0;                              // Data2
    std::vector<StorageTank> StorageTanks;                 // Data20
    int64_t lastDailyMissionSetTime = 0;                   // Data2001
    std::vector<int> dailyMissionIdArray;                  // Data2002
    std::vector<int> dailyMissionAchievedIdArray;          // Data2003
    bool dailyMissionCompleted = false;                    // Data2004
    int Heart = 0;                                         // Data21
    int DailyTotalAddCoin = 0;                             // Data2101
    int DailyTotalSubCoin = 0;                             // Data2102
    int DailyTotalAddCornSeed = 0;                         // Data2103
    int DailyTotalCustomerCount = 0;                       // Data2104
    std::vector<ProductStockData> DailyTotalSalesList;     // Data2105
    int DailyRecipeGetCount = 0;                           // Data2106
    int DailyBulkOrderDeliveredCount = 0;                  // Data2107
    int DailyVipCustomer = 0;                              // Data2108
    int DailyWatchVideo = 0;                               // Data2109
    int DailyUseFertiliser = 0;                            // Data2110
    int DailyUseAdWalker = 0;                              // Data2111
    int DailyUseAutoCook = 0;                              // Data2112
    std::vector<int> Pans;                                 // Data22
    int ViewedShopLevel = 0;                               // Data23
    ProductRefillMode RefillMode = ProductRefillMode::OneByOne;  // Data24
    std::vector<int> achievedMission;                      // Data25
    int TastingCount = 0;                                  // Data26
    int OrderIconIndex = 0;                                // Data27
    int OrderIdInProgress = 0;                             // Data28
    int OrderTextId = 0;                                   // Data29
    int dailyLoginCount = 0;                               // Data3
    int OrderConditionCount = 0;                           // Data30
    int CancelOrderId = 0;                                 // Data31
    int AchievedOrderLevel = 0;                            // Data32
    std::vector<BulkOrderResultData> CompletedProductList; // Data33
    std::vector<int> deliveredOrder;                       // Data34
    int64_t fertilizerTime = 0;                            // Data35
    int64_t increaseCustomerTime = 0;                      // Data36
    int64_t kitchenRefreshTime = 0;                        // Data37
    TutorialFlag FinishedFlags = TutorialFlag::None;       // Data38
    int SelectedPanId = 0;                                 // Data39
    int adCount = 0;                                       // Data4
    int WaitAddCoin = 0;                                   // Data40
    int WaitAddHeart = 0;                                  // Data41
    ProductStockData WaitAddStock;                         // Data42
    int stage = 0;                                         // Data5
    int64_t vipCustomerLimitTime = 0;                      // Data51
    bool vipCustomerFirstOpen = false;                     // Data52
    int AutoCookLevel = 0;                                 // Data53
    int AutoCookUsesCount = 0;                             // Data54
    int64_t AutoCookFinishTime = 0;                        // Data55
    std::vector<int> AutoCookProducts;                     // Data56
    int ShopCustomizeCoin = 0;                             // Data57
    int ShopCustomizePoint = 0;                            // Data58
    int ShopCustomizeLevel = 0;                            // Data59
    std::vector<int> ShopCustomizeMyItems;                 // Data60
    popshop::ShopCustomizeSettings ShopCustomizeSettings;  // Data61
    int ScrollGameTodayPlayCount = 0;                      // Data62
    int64_t ScrollGameLastPlayTime = 0;                    // Data63
    std::vector<ScrollGameScoreData> ScrollGamePlaceScoreList;  // Data64
    std::vector<ScrollGameScoreData> ScrollGameStageScoreList;  // Data65
    int coin = 0;                                          // Data7

    // Working lists, rebuilt from achievedMission / deliveredOrder after a load and copied back
    // before a save.
    std::vector<int> AchievedMission;
    std::vector<int> DeliveredOrder;

    // A brand-new record: times stamped with UTC now, version Const::DefaultAppVersion, stage 1,
    // machine level 1, everything else zero or empty. Run OnDeserialized before use.
    static GameData Create();
    // All members zero or empty: where reading a saved document starts.
    static GameData Zeroed() { return GameData(); }

    // Load fix-ups: defaults for empty owned lists, the first tank, minimum levels.
    void OnDeserialized();
    void PreDeserialize();
    // Copies the working lists into their saved arrays.
    void PreSerialize();

    static std::map<int, int> ArrayToDictionary(const std::vector<KeyValueOfintint>& array);
    static std::vector<KeyValueOfintint> DictionaryToArray(const std::map<int, int>& map);

    // Balances: raising or lowering them counts the lifetime and daily statistics.
    int Coin() const { return coin; }
    void SetCoin(int value);
    void ChangeCoin(int value) { SetCoin(value); }
    int CornSeed() const { return cornSeed; }
    void SetCornSeed(int value);
    void ChangeCornSeed(int value) { SetCornSeed(value); }

    // Pending values booked by a sale and moved into the balance after its animation.
    void MoveCoin(int value);
    void MoveHeart(int value);
    void MoveAllWaitValue();

    void AddCustomerCount(int value);
    void AddVipCustomerCount(int value);
    void AddAdCount();
    void AddUseFertiliser();
    void AddUseAdWalker();
    void AddUseAutoCook();

    void AddSalesCount(int flavorId, int stock, ProductRarity rarity);
    int TotalSales() const;
    int RareTotalSales() const;
    int DailyTotalSales() const;
    int DailyRareTotalSales() const;
    int GetTotalSalesByFlavor(int id) const;
    int GetTotalSalesByFlavorWithRare(int id) const;
    int GetDailyTotalSalesByFlavor(int id) const;
    int GetDailyTotalSalesByFlavorWithRare(int id) const;

    // Tasting customers due: the floor of half the tasted stock.
    void AddTastingCustomerCount(int value);

    void ResetNormalTotalCount();
    void ResetDailyTotalCount();
    void InitTank();
    void FinishTutorial();

    // Time left until the next reset (zero or less: due), measured on the local clock.
    engine::TimeSpan GetDailyMissionLimitTime() const;
    static engine::TimeSpan CalcLimitTime(int64_t timeBinary, int offsetHours);
    engine::TimeSpan GetScrollGameLimitTime() const;

    bool operator==(const GameData&) const = default;

private:
    GameData() = default;
};

}  // namespace popshop
