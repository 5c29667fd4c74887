// Rolling a newcomer's order.
#include "market/CustomerSetting.h"

#include <stdexcept>
#include <string>

#include "engine/base/Random.h"

namespace popshop {

// Rolls a newcomer's order. A VIP needs no roll; the others draw once against their special rate
// and, if that misses, draw again for the weighted walk in OrderCountOf.
std::pair<bool, int> CustomerSetting::GetCustomerData(CustomerType customerType) const {
    float specialRate = 0.f;
    switch (customerType) {
        case CustomerType::Vip: return {true, specialOrderCount};
        case CustomerType::Customer: specialRate = customerSpecialRate; break;
        case CustomerType::Walker: specialRate = walkerSpecialRate; break;
        default:
            throw std::out_of_range("customerType: " + std::to_string(static_cast<int>(customerType)) +
                                    " is not a customer type");
    }
    if (engine::Random::value() < specialRate) return {true, specialOrderCount};
    return {false, GetOrderCount()};
}

int CustomerSetting::GetOrderCount() { return OrderCountOf(engine::Random::value()); }

int CustomerSetting::OrderCountOf(float roll) {
    float total = 0.f;
    for (const Weight& entry : CustomerWeightTable) total += entry.weight;
    float r = roll * total;
    // A roll of 0.9 gives r = 90: taking off 88 leaves 2, which is below 5, so the order is 2.
    for (const Weight& entry : CustomerWeightTable) {
        if (r < entry.weight) return entry.orderCount;
        r -= entry.weight;
    }
    // Reached by a roll of 1, or when rounding leaves a remainder after the last entry.
    return CustomerWeightTable.back().orderCount;
}

}  // namespace popshop
