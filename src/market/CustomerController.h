// A customer's invisible walker on the shop floor: its order, its visit state and the queue of
// moves it walks frame by frame along the street, to the waiting line and to its order slot. A
// scene that shows customers gives it a look (CustomerAnimator) that follows its position; the
// walker runs on whether a look exists or not.
#pragma once

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "core/ProductStockData.h"
#include "market/CustomerTypes.h"

namespace engine {
struct ObjectTemplate;
}

namespace popshop {

class CustomerController : public engine::Component {
public:
    // The street's left end; the right end is its negative.
    static constexpr float leftEndPosision = -10.f;
    // Closer than this to its way point a walker has arrived.
    static constexpr float ArriveDistance = 0.01f;

    using OrderPositions = std::vector<engine::Handle<engine::Transform>>;

    int OrderCount = 0;
    popshop::CustomerType CustomerType = popshop::CustomerType::Walker;
    const engine::ObjectTemplate* CustomerPrefab = nullptr;  // the look (a CustomerAnimator template)
    bool IsPause = false;

    // Template settings: heights of the street bands, the stop area and the speeds.
    float walkSideTopPosition = -1.2f;
    float walkSideMidPos = -1.6f;
    static constexpr float DefaultWalkSideBottomPos = -3.f;
    float walkSideBottomPos = DefaultWalkSideBottomPos;
    float walkSideLeavePos = -2.6f;
    float stopPosision = 0.f;
    float stopPositionRange = 2.f;
    float waitOrderPosision = 0.2f;
    float walkSideSpeed = 1.3f;
    float walkFrontBackSpeed = 1.f;

    OrderPositions orderPositions;
    int orderPositionIndex = 0;

    // A random street end (a draw of 0.5 or more starts on the left and walks right), at a random
    // height between the middle and the bottom band.
    void Setup(OrderPositions newOrderPositions);
    void Setup(OrderPositions newOrderPositions, engine::Vector2 position);
    // Near the stop point, at the middle band: the tutorial's customer.
    void SetupCenter(OrderPositions newOrderPositions);

    // Sets the state (observers see it first), then queues or forces its moves.
    void ChangeCustomerState(CustomerState state);
    void ForceSetMove(CustomerMovingType type, float duration);
    void AddMove(CustomerMovingType type, float duration);
    // Starts a move now; the move already running is left alone (its time too).
    void SetMove(CustomerMovingType type, float duration);
    void SetWayPoint(engine::Vector3 point);
    void SetOrderPosition(int index) { orderPositionIndex = index; }

    void Tapped() { tappedSubject_.OnNext(); }
    void SetPurchased() { purchased_.OnNext(); }
    void SetWantFlavor(const ProductStockData& stockData) { wantFlavor_.SetValue(stockData); }
    void SetComplain() { isComplain_.SetValueAndForceNotify(true); }

    float DurationDelta() const { return durationDelta_; }
    float CompletedDuration() const { return completedDuration_; }
    float WalkSideDirection() const { return walkSideDirection_; }
    engine::Vector3 WayPoint() const { return wayPoint_; }
    std::size_t QueuedMoves() const { return moves_.size(); }
    const engine::ReactiveProperty<CustomerMovingType>& CurrentMovingType() const { return currentMovingType_; }
    // The move that ended last; observers hear of a change only.
    const engine::ReactiveProperty<CustomerMovingType>& MoveEndObservable() const { return moveEndSubject_; }
    const engine::ReactiveProperty<CustomerState>& State() const { return state_; }
    const engine::ReactiveProperty<bool>& IsDefaultSide() const { return isDefaultSide_; }
    const engine::ReactiveProperty<std::optional<ProductStockData>>& WantFlavor() const { return wantFlavor_; }
    const engine::ReactiveProperty<bool>& IsComplain() const { return isComplain_; }
    engine::Observable<engine::Unit> Purchased() const { return purchased_.AsObservable(); }
    engine::Observable<engine::Unit> TappedObservable() const { return tappedSubject_.AsObservable(); }

protected:
    void Update() override;

private:
    float RandomDirection();
    float StopAreaX() const;  // where a walk to the centre ends
    engine::Vector3 SlotPosition() const;  // the order slot orderPositionIndex

    engine::Vector3 beginPos_;
    engine::Vector3 wayPoint_;
    bool isMoveOverride_ = false;
    std::deque<std::pair<CustomerMovingType, float>> moves_;
    float speed_ = 0.f;
    float completedDuration_ = 0.f;
    float durationDelta_ = 0.f;
    float walkSideDirection_ = 1.f;

    engine::ReactiveProperty<CustomerMovingType> currentMovingType_{CustomerMovingType::StayBack};
    engine::ReactiveProperty<CustomerMovingType> moveEndSubject_{CustomerMovingType::StayBack};
    engine::ReactiveProperty<CustomerState> state_{CustomerState::Walk};
    engine::ReactiveProperty<bool> isDefaultSide_{true};
    engine::ReactiveProperty<std::optional<ProductStockData>> wantFlavor_;
    engine::ReactiveProperty<bool> isComplain_{false};
    engine::Subject<engine::Unit> purchased_;
    engine::Subject<engine::Unit> tappedSubject_;
};

}  // namespace popshop
