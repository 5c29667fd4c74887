// The pink brother at the stall, one for the whole run on the persistent root object: a short
// walk between the stall's two ends when few customers are there, then a rest; an endless walk
// while advertising walkers come (promotion) or tasting portions are handed out. His walker is
// invisible; the market screen gives him a look that copies the walker's place every frame.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/SingletonBehaviour.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/rx/SerialDisposable.h"

namespace engine {
struct ObjectTemplate;
}

namespace popshop {

class TastingBasketView;

class BrotherPinkView : public SingletonBehaviour<BrotherPinkView> {
public:
    static inline const int Normal = engine::Animator::StringToHash("Normal");
    static inline const int Promotion = engine::Animator::StringToHash("Promotion");
    static inline const int Sleepy = engine::Animator::StringToHash("Sleepy");
    static inline const int Walk = engine::Animator::StringToHash("Walk");
    static inline const int Tasting = engine::Animator::StringToHash("Tasting");
    static inline const int TastingWalk = engine::Animator::StringToHash("TastingWalk");
    static inline const int Advertise = engine::Animator::StringToHash("Advertise");
    static inline const int AdvertiseWalk = engine::Animator::StringToHash("AdvertiseWalk");
    static constexpr engine::Vector2 RightPos{4.96f, -0.26f};
    static constexpr engine::Vector2 LeftPos{-4.96f, -0.26f};
    static constexpr float ArriveDistance = 0.01f;

    struct Step {
        int trigger;
        engine::Vector2 target;
        float seconds;  // standing after arriving
    };
    using Moves = std::array<Step, 4>;
    static const Moves pinkMoves, pinkTastingMoves, pinkAdvertiseMoves;

    const engine::ObjectTemplate* animatorPrefab = nullptr;  // the look: an animator with a TastingBasketView
    engine::Handle<engine::Transform> pinkTransform;          // the invisible walker
    float walkSideBottomPos = -3.f;  // the street's bottom band, for the depth
    float pinkWalkSpeed = 4.f;
    float coolTime = 10.f;
    int fewerBorder = 5;

    // A look under `target` that follows the walker from now on.
    void SetBrotherView(engine::Transform& target);
    // A normal walk from its first step, only when idle, rested and neither promoting nor tasting.
    void SetWalk();
    void StartPromotion();
    void StopPromotion();
    void StartTasting();
    void StopTasting();
    void SetTastingCount(int count);
    void SetNormal();
    void SetSleepy();
    // Shows (true) or hides and freezes the look.
    void SetActive(bool active);
    int FewerBorder() const { return fewerBorder; }

    bool IsWaiting() const { return waitMove_; }
    bool IsMoveLocked() const { return isMoveLocked_; }
    bool IsPromotion() const { return isPromotion_; }
    bool IsTasting() const { return isTasting_; }
    int MoveIndex() const { return moveIndex_; }
    engine::Vector2 WayPoint() const { return wayPoint_; }
    int NextId() const { return nextId_; }
    engine::Animator* Look() const { return animator_.get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetMove();  // the step at moveIndex of the list in use
    void RequestTrigger(int trigger);
    void SetTrigger(int trigger);  // the idle pose
    void LockMove(float seconds);
    void StepWalk();

    engine::Handle<engine::Animator> animator_;
    engine::Handle<TastingBasketView> basketView_;
    engine::Handle<engine::Transform> target_;
    bool waitMove_ = true;
    bool isMoveLocked_ = false;
    bool isPromotion_ = false;
    bool isTasting_ = false;
    int nextId_ = Normal;
    const Moves* selectedMoves_ = &pinkMoves;
    int moveIndex_ = 0;
    engine::Vector2 wayPoint_;
    float durationDelta_ = 0.f;
    float completedDuration_ = 0.f;
    engine::SerialDisposable moveLockDispose_;
    std::optional<int> pendingTrigger_;  // reaches the look in the next frame; the last one wins
    int pendingFrame_ = 0;
};

}  // namespace popshop
