// The shop's sales, both 20 % off: the hourly sale during the two remote sale hours of each day
// (every listed row), and the sale bought with a video, which runs "SaleVideoTime" seconds from
// the tap and reduces the consumables (materials) only. The rule rewrites the price of the shared
// cached row and remembers its normal price, so repeated refreshes never compound the discount.
#pragma once
#include <cstdint>

#include "engine/base/DateTime.h"
#include "shop/ShopData.h"

namespace popshop {

class ShopSale {
public:
    static constexpr float SaleRate = 0.8f;

    // The remote sale hours, read on every use.
    static int SaleHour1();
    static int SaleHour2();
    static int SaleVideoSeconds();
    static bool IsSaleHour(engine::DateTime localNow);

    // Applies or lifts the sale on `row` at `localNow`; `nomalPrice` is the row view's remembered
    // normal price (-1 until a sale first touched the row). `sale` forces the sale on.
    static void ApplySalePrice(ShopData& row, int& nomalPrice, bool sale, engine::DateTime localNow);
    // The sale price of a normal price: 80 % in single precision, truncated.
    static int SalePrice(int normalPrice) { return static_cast<int>(static_cast<float>(normalPrice) * SaleRate); }
    // " {0:D2}:{1:D2}" after the "Quenlor/Salesing" text.
    static std::string CountdownText(int minutes, int seconds);
};

}  // namespace popshop
