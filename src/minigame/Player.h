// The runner of the mini-game, the pink brother: runs right at `speed`, jumps along
// `jumpAnimationCurve` on a tap, collects pickups (marks at 9, 18 and 27) and, hit by an
// obstacle, falls to the ground, lies down, stands still and runs on. The end-of-run pose waits
// for a jump to land or a hit to pass.
#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

namespace popshop {

class Player : public engine::Component {
public:
    static inline const std::string StayState = "Brother_pink_main_stay";
    static inline const std::string RunState = "Brother_pink_run";
    static inline const std::string JumpState = "Brother_pink_jump";
    static inline const std::string FallDownState = "Brother_pink_FallDown";
    static inline const std::string GladState = "Brother_pink_glad";

    float speed = 5.f;        // world units per second
    float fallTime = 1.f;     // the fall to the ground after a hit in the air
    float hitTime = 1.5f;     // lying down after the fall
    float hitWaitTime = 1.f;  // standing still after lying down
    engine::AnimationCurve jumpAnimationCurve;  // height over time
    engine::AnimationCurve hitAnimationCurve;   // share of the fall height over the fall's progress
    engine::Handle<engine::GameObject> itemHitCollider, obstacleHitCollider;
    engine::Handle<engine::GameObject> level1, level2, level3;
    int level1Value = 9, level2Value = 18, level3Value = 27;
    const engine::ObjectTemplate* hitEffectPrefab = nullptr;
    engine::Handle<engine::Animator> animator;

    bool isJump = false, isResult = false, isHit = false;
    engine::ReactiveProperty<bool> isHitStay{false};
    engine::Coroutine jumpCoroutine;
    engine::Vector3 basePos;
    int count = 0;

    void Move();
    void Jump();
    void Hit(engine::Vector2 position);
    void Result();
    void Stay(bool force);
    void AddCount();
    void UpdateCount();
    void ResetCount();
    bool IsHit() const { return isHit; }
    // Trigger entries of the two hit areas; they end with the player.
    engine::Observable<engine::Collider2D*> OnHitItem() const;
    engine::Observable<engine::Collider2D*> OnHitObstacle() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine JumpSteps(float duration);
    engine::Routine HitSteps(float height);
    void SetHeight(float height);
    void PlayState(const std::string& state, bool fromStart = false);
    void RelayTriggers(const engine::Handle<engine::GameObject>& area, const std::shared_ptr<engine::Subject<engine::Collider2D*>>& entries);

    std::shared_ptr<engine::Subject<engine::Collider2D*>> itemEntries_ =
        std::make_shared<engine::Subject<engine::Collider2D*>>();
    std::shared_ptr<engine::Subject<engine::Collider2D*>> obstacleEntries_ =
        std::make_shared<engine::Subject<engine::Collider2D*>>();
};

}  // namespace popshop
