// The market's enumerations: whether the shop serves, who a customer is, where a customer is in
// its visit, and the moves its walker makes.
#pragma once

#include <string>

namespace popshop {

enum class ShopState { Open = 0, Busy = 1, Close = 2 };

enum class CustomerType { Walker = 0, Customer = 1, Vip = 2 };

enum class CustomerState {
    Walk = 0,          // a passer-by: to the centre, a look at the stall, on along the street
    WalkShop = 1,      // a shopper on the way to the centre
    CenterStop = 2,    // the tutorial's customer, standing at the centre
    TouchNotice = 3,   // tapped: notices the stall
    TouchQuestion = 4, // tapped while the shop is not open
    Wait = 5,          // half-way back, waiting for an order slot
    Order = 6,         // at an order slot
    Leave = 7,
    SadLeave = 8,
    EatingLeave = 9,
};

enum class CustomerMovingType {
    WalkSide = 0,
    WalkSideEat = 1,
    WalkCenter = 2,
    TouchNotice = 3,
    TouchQuestion = 4,
    StayBackOrder = 5,
    StayBack = 6,
    WalkBack = 7,
    WalkBackHalf = 8,
    WalkFront = 9,
    WalkFrontEat = 10,
};

inline std::string ToString(CustomerType type) {
    switch (type) {
        case CustomerType::Walker: return "Walker";
        case CustomerType::Customer: return "Customer";
        case CustomerType::Vip: return "Vip";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace popshop
