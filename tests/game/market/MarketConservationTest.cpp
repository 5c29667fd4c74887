// Units are never made or lost on the shop floor: whatever is placed is on the shelf, in a tank,
// sold or dropped by the placement (which says how many), in both refill modes and across
// display rebuilds; and every open display position shows a unit the shelf really holds.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "kitchen/CookingResult.h"
#include "tests/game/market/MarketTestSupport.h"

namespace popshop {
namespace {

class Conservation : public testing::ShopFloorFixture {
protected:
    int Held() const {
        int units = static_cast<int>(data_->ShopStock.size());
        for (const auto& tank : data_->StorageTanks) units += tank.Stock();
        return units;
    }
    // The units the placement reported dropped since the last call.
    int Dropped(engine::LogCapture& log) const {
        static const std::regex kDropped("(\\d+) units of flavour \\d+ found no room");
        int units = 0;
        for (const auto& entry : log.Entries()) {
            std::smatch m;
            if (std::regex_search(entry.message, m, kDropped)) units += std::stoi(m[1]);
            EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
        }
        log.Clear();
        return units;
    }
    // Every open position's unit is on the shelf, counted as often as positions show it.
    void ExpectDisplayOnShelf(int round) const {
        std::map<std::pair<int, int>, int> shelf;
        for (const auto& u : data_->ShopStock) ++shelf[{u.FlavorId, static_cast<int>(u.Rarity)}];
        for (int position : market_->ShuffledOrder()) {
            ASSERT_LT(position, static_cast<int>(market_->DisplayFlavors().size())) << round;
            const auto& u = market_->DisplayFlavors()[static_cast<std::size_t>(position)];
            const int onShelf = shelf[std::make_pair(u.FlavorId, static_cast<int>(u.Rarity))]--;
            EXPECT_GT(onShelf, 0) << "round " << round << " position " << position;
        }
    }
};

TEST_F(Conservation, PlacedUnitsAreHeldSoldOrReportedDroppedAndTheDisplayStaysTrue) {
    engine::Random::InitState(12345);
    BuildFloor();
    data_->StorageTanks = {Tank(0, 0), Tank(0, 0), Tank(0, 0)};
    engine::LogCapture log;
    int placed = 0, dropped = 0;
    for (int round = 0; round < 80; ++round) {
        const int action = engine::Random::Range(0, 10);
        if (action < 3) {
            ProductStockData batch{engine::Random::Range(1, 4), static_cast<ProductRarity>(engine::Random::Range(1, 7)),
                                   engine::Random::Range(1, 25)};
            placed += batch.Stock;
            CookingResult::AddStock(batch);
        } else if (action < 8) {
            std::vector<Market::Customer> batch;
            for (int n = engine::Random::Range(1, 4); n > 0; --n) batch.push_back(OrderingCustomer(engine::Random::Range(0, 6)));
            market_->ServeBatch(batch);
        } else if (action == 8) {
            data_->RefillMode = data_->RefillMode == ProductRefillMode::OneByOne ? ProductRefillMode::TankByTank
                                                                                : ProductRefillMode::OneByOne;
        } else {
            rt_.StepSeconds(1.1f);  // the once-a-second rebuild of an exhausted display
        }
        rt_.StepFrame();
        ExpectDisplayOnShelf(round);
        dropped += Dropped(log);
        ASSERT_EQ(Held() + data_->TotalSales() + dropped, placed) << "round " << round;
        ASSERT_LE(data_->ShopStock.size(), static_cast<std::size_t>(Market::ShopStockCount));
    }
    rt_.StepSeconds(5.f);
    EXPECT_GT(data_->TotalSales(), 40);
    EXPECT_EQ(data_->WaitAddCoin, 0);
    EXPECT_GT(dropped, 0);
}

}  // namespace
}  // namespace popshop
