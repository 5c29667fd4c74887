// What a newcomer wants: how many units (most want one, some none) and whether it looks special.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "market/CustomerTypes.h"

namespace popshop {

class CustomerSetting : public engine::Component {
public:
    struct Weight {
        int orderCount;
        float weight;
    };
    // Order counts with their weights (they add up to 100), in the order they are walked.
    static inline const std::vector<Weight> CustomerWeightTable{{1, 88.f}, {2, 5.f},    {3, 1.9f},
                                                                {4, 0.09f}, {5, 0.01f}, {0, 5.f}};

    int specialOrderCount = 5;
    float walkerSpecialRate = 0.01f;
    float customerSpecialRate = 0.01f;

    // (isSpecial, orderCount): a VIP always (true, 5); others are special at their rate, else
    // draw from the weights. std::out_of_range naming "customerType" for another type.
    std::pair<bool, int> GetCustomerData(CustomerType customerType) const;
    static int GetOrderCount();
    // The walk of the weight table for a roll in [0, 1].
    static int OrderCountOf(float roll);
};

}  // namespace popshop
