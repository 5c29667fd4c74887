/*
 * Decides whether a shop row is on sale and rewrites its price to match. The remembered normal
 * price is the base both for the discount and for undoing it, so a view can refresh repeatedly
 * with the same result.
 */
#include "shop/ShopSale.h"

#include <algorithm>

#include "core/GameDataManager.h"
#include "core/ScriptLocalization.h"
#include "engine/base/CompositeFormat.h"
#include "engine/base/Log.h"
#include "services/QuenlorUtils.h"
#include "services/StaticOnlineParams.h"

namespace popshop {

int ShopSale::SaleHour1() { return QuenlorUtils::OnlineParametersIntByQuenlorSDK(StaticOnlineParams::SaleTime1); }
int ShopSale::SaleHour2() { return QuenlorUtils::OnlineParametersIntByQuenlorSDK(StaticOnlineParams::SaleTime2); }
int ShopSale::SaleVideoSeconds() {
    return QuenlorUtils::OnlineParametersIntByQuenlorSDK(StaticOnlineParams::SaleVideoTime);
}

bool ShopSale::IsSaleHour(engine::DateTime localNow) {
    const int hour = localNow.Hour();
    // A sale hour of 20 covers 20:00 to 20:59.
    return hour == SaleHour1() || hour == SaleHour2();
}

void ShopSale::ApplySalePrice(ShopData& row, int& nomalPrice, bool sale, engine::DateTime localNow) {
    const int64_t stamp = GameDataManager::GetTimeStamp(localNow);
    // A stamp equal to the stored end still counts as on sale.
    const bool videoSale = GameDataManager::sale >= stamp;
    const bool onSale =
        (videoSale && row.ConsumeType() == ShopItemType::Consumable) || sale || IsSaleHour(localNow);
    if (onSale) {
        const bool first = nomalPrice == -1;
        // From 100 the first run remembers 100 and sets 80. The next takes the larger of 100 and
        // 80, so the price stays 80.
        nomalPrice = std::max(nomalPrice, row.price);
        row.price = SalePrice(nomalPrice);
        if (first)
            engine::Log::Info("shop sale: row " + std::to_string(row.id) + " price " + std::to_string(row.price) +
                              " of " + std::to_string(nomalPrice));
    } else if (nomalPrice != -1 && !videoSale) {
        row.price = nomalPrice;  // the sale is over
    }
}

std::string ShopSale::CountdownText(int minutes, int seconds) {
    // 4 minutes and 7 seconds read 04:07.
    return Translate("Quenlor/Salesing") + engine::Format(" {0:D2}:{1:D2}", minutes, seconds);
}

}  // namespace popshop
