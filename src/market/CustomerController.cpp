// The walker's moves: the state table, where each move goes, and the walk itself.
#include "market/CustomerController.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/base/Random.h"
#include "engine/core/Time.h"

namespace popshop {

using engine::Vector2;
using engine::Vector3;
using Move = CustomerMovingType;

// Walks a customer through a queue of moves. ChangeCustomerState turns a state into moves, SetMove
// turns a move into a way point and a speed, and Update walks there, waits out the move's
// duration, publishes its end and takes the next one. A Setup call has to come first, as it
// supplies the slots and the starting place that later moves rely on. walkSideDirection_ ties the
// route together: it decides the side he enters from, the side he stops on and the opposite side
// he leaves by.
float CustomerController::RandomDirection() { return engine::Random::value() >= 0.5f ? 1.f : -1.f; }

void CustomerController::Setup(OrderPositions newOrderPositions) {
    // Drawn before the position is worked out, because the starting x depends on it.
    walkSideDirection_ = RandomDirection();
    Setup(std::move(newOrderPositions),
          {leftEndPosision * walkSideDirection_, engine::Random::Range(walkSideMidPos, walkSideBottomPos)});
}

// Starts him standing with the way point under his feet, so he counts as arrived. The position is
// set before SetWayPoint, which compares the two to choose the side. This overload leaves
// walkSideDirection_ as it is.
void CustomerController::Setup(OrderPositions newOrderPositions, Vector2 position) {
    orderPositions = std::move(newOrderPositions);
    beginPos_ = {position.x, position.y, 0.f};
    transform().SetLocalPosition(beginPos_);
    currentMovingType_.SetValue(Move::StayBack);
    moveEndSubject_.SetValue(Move::StayBack);
    isMoveOverride_ = false;
    SetWayPoint(beginPos_);
}

void CustomerController::SetupCenter(OrderPositions newOrderPositions) {
    walkSideDirection_ = RandomDirection();
    // The start lies inside the stopping range, so a following WalkCenter keeps his x.
    Setup(std::move(newOrderPositions),
          {stopPosision + engine::Random::Range(-stopPositionRange, stopPositionRange), walkSideMidPos});
}

// States that begin with ForceSetMove break off the current move and drop the queue. Order,
// SadLeave and EatingLeave only append, so the moves already under way finish first.
void CustomerController::ChangeCustomerState(CustomerState state) {
    state_.SetValue(state);
    switch (state) {
        case CustomerState::Walk:
            ForceSetMove(Move::WalkCenter, 0.f);
            AddMove(Move::StayBack, 2.f);
            AddMove(Move::WalkSide, 0.f);
            return;
        case CustomerState::WalkShop:
            ForceSetMove(Move::WalkCenter, 0.f);
            AddMove(Move::WalkSide, 0.f);
            return;
        case CustomerState::CenterStop:
            ForceSetMove(Move::WalkCenter, 0.f);
            AddMove(Move::StayBack, 0.f);
            return;
        case CustomerState::TouchNotice: ForceSetMove(Move::TouchNotice, 1.f); return;
        case CustomerState::TouchQuestion:
            ForceSetMove(Move::TouchQuestion, 1.2f);
            AddMove(Move::StayBack, 0.f);
            AddMove(Move::WalkSide, 0.f);
            return;
        case CustomerState::Wait:
            ForceSetMove(Move::WalkBackHalf, 0.f);
            AddMove(Move::StayBack, 0.f);
            return;
        case CustomerState::Order:
            AddMove(Move::WalkBack, 0.f);
            AddMove(Move::StayBackOrder, 0.f);
            return;
        case CustomerState::Leave: ForceSetMove(Move::WalkSide, 0.f); return;
        case CustomerState::SadLeave:
            AddMove(Move::WalkFront, 0.f);
            AddMove(Move::WalkSide, 0.f);
            return;
        case CustomerState::EatingLeave:
            AddMove(Move::WalkFrontEat, 0.f);
            AddMove(Move::WalkSideEat, 0.f);
            return;
    }
    throw std::out_of_range("state: " + std::to_string(static_cast<int>(state)) + " is not a customer state");
}

void CustomerController::ForceSetMove(CustomerMovingType type, float duration) {
    moves_.clear();
    isMoveOverride_ = true;
    SetMove(type, duration);
}

void CustomerController::AddMove(CustomerMovingType type, float duration) { moves_.emplace_back(type, duration); }

Vector3 CustomerController::SlotPosition() const {
    const auto& slot = orderPositions.at(static_cast<std::size_t>(orderPositionIndex));
    // An empty slot yields his own place, so he stays where he is. An index outside the list
    // throws from at().
    if (!slot) return transform().localPosition();
    // The slot in this walker's own frame: its local position when the slots hang at the origin.
    const engine::Transform* parent = transform().parent();
    return parent ? parent->InverseTransformPoint(slot->position()) : slot->position();
}

float CustomerController::StopAreaX() const {
    const float x = transform().localPosition().x;
    if (std::abs(x - stopPosision) <= stopPositionRange) return x;
    // A point short of the centre, on the side it comes from.
    return stopPosision - engine::Random::value() * stopPositionRange * walkSideDirection_;
}

void CustomerController::SetMove(CustomerMovingType type, float duration) {
    // Asking for the running move again keeps its way point, speed and duration, even if a
    // different duration is passed.
    if (type == currentMovingType_.Value()) return;
    completedDuration_ = duration;
    durationDelta_ = 0.f;
    const Vector3 current = transform().localPosition();
    switch (type) {
        case Move::WalkCenter:
            SetWayPoint({StopAreaX(), beginPos_.y, 0.f});
            speed_ = walkSideSpeed;
            break;
        case Move::TouchNotice:
        // The way point is his own place, so he counts as arrived and the duration starts running
        // at once.
        case Move::TouchQuestion: SetWayPoint({current.x, current.y, 0.f}); break;
        case Move::StayBackOrder:
        // The way point is kept, so this move has to follow one that has arrived: at speed 0 a
        // walker short of his point would never finish it.
        case Move::StayBack: speed_ = 0.f; break;
        case Move::WalkBack: {
            const Vector3 p = SlotPosition();
            SetWayPoint({p.x, p.y, 0.f});
            speed_ = walkFrontBackSpeed;
            break;
        }
        case Move::WalkBackHalf:
            SetWayPoint({StopAreaX(), waitOrderPosision, 0.f});
            speed_ = walkFrontBackSpeed;
            break;
        case Move::WalkFront:
        case Move::WalkFrontEat:
            // Keeps the x of the last way point, so he comes straight down from the slot.
            SetWayPoint({wayPoint_.x, engine::Random::Range(walkSideLeavePos, walkSideTopPosition), 0.f});
            speed_ = walkFrontBackSpeed;
            break;
        case Move::WalkSide:
        case Move::WalkSideEat:
            SetWayPoint({-leftEndPosision * walkSideDirection_, current.y, 0.f});
            speed_ = walkSideSpeed;
            break;
        default:
            throw std::out_of_range("type: " + std::to_string(static_cast<int>(type)) + " is not a customer move");
    }
    // Published last, so that listeners find the way point, side and speed of the new move in
    // place.
    currentMovingType_.SetValue(type);
}

void CustomerController::SetWayPoint(Vector3 point) {
    wayPoint_ = point;
    isDefaultSide_.SetValue(point.x - transform().localPosition().x >= 0.f);
}

void CustomerController::Update() {
    // A pause holds the standing time as well as the walk.
    if (IsPause) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = transform();
    const Vector3 current = t.localPosition();
    const Vector2 moved =
        Vector2::MoveTowards({current.x, current.y}, {wayPoint_.x, wayPoint_.y}, speed_ * dt);
    // Depth follows height, so lower rows get a smaller z: with walkSideBottomPos -3, y -2 gives z
    // 1. Arrival is therefore measured in x and y only.
    t.SetLocalPosition({moved.x, moved.y, moved.y + std::abs(walkSideBottomPos)});

    if (Vector2::Distance(moved, {wayPoint_.x, wayPoint_.y}) >= ArriveDistance) return;
    if (durationDelta_ < completedDuration_) {
        durationDelta_ += dt;
        return;
    }
    moveEndSubject_.SetValue(currentMovingType_.Value());
    // A listener may force a move while the end is being published. Stopping here keeps that
    // move's first follower from being popped in the same frame and replacing it. A forced move
    // that ends by itself hands over to the queue one frame later.
    if (isMoveOverride_) {
        isMoveOverride_ = false;
        return;
    }
    if (moves_.empty()) return;
    const auto [type, duration] = moves_.front();
    moves_.pop_front();
    SetMove(type, duration);
}

}  // namespace popshop
