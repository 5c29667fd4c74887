// The runner's moves: run, jump, hit and recovery, the end pose, and the pickup marks.
#include "minigame/Player.h"

#include "core/BehaviourExtensions.h"
#include "core/GameObjectExtensions.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsEvents2D.h"
#include "minigame/ScrollGameSound.h"

namespace popshop {

void Player::Awake() {
    if (!animator.get()) animator = GetComponent<engine::Animator>();
    // The height here is taken as the ground: jumps and falls are both computed as offsets from
    // basePos.y.
    basePos = transform().localPosition();
    RelayTriggers(itemHitCollider, itemEntries_);
    RelayTriggers(obstacleHitCollider, obstacleEntries_);
}

// Completing both subjects ends the streams for whoever subscribed through OnHitItem and
// OnHitObstacle.
void Player::OnDestroy() {
    itemEntries_->OnCompleted();
    obstacleEntries_->OnCompleted();
}

void Player::RelayTriggers(const engine::Handle<engine::GameObject>& area,
                           const std::shared_ptr<engine::Subject<engine::Collider2D*>>& entries) {
    engine::GameObject* object = area.get();
    if (!object) return;
    auto* events = object->GetComponent<engine::PhysicsEvents2D>();
    if (!events) events = &object->AddComponent<engine::PhysicsEvents2D>();
    // Captures the shared subject rather than the player, so the callback stays valid as long as
    // the area's event list holds it.
    events->onTriggerEnter.push_back([entries](engine::Collider2D& other) { entries->OnNext(&other); });
}

engine::Observable<engine::Collider2D*> Player::OnHitItem() const { return itemEntries_->AsObservable(); }
engine::Observable<engine::Collider2D*> Player::OnHitObstacle() const { return obstacleEntries_->AsObservable(); }

void Player::Move() {
    // Only the standing phase stops him. While falling or lying down he still moves forward, but
    // isHit keeps the run pose from replacing the fall.
    if (isHitStay.Value()) return;
    engine::Vector3 position = transform().localPosition();
    position.x += speed * engine::Time::deltaTime();
    transform().SetLocalPosition(position);
    if (!isJump && !isHit) PlayState(RunState);
}

void Player::Jump() {
    if (isJump || isHit) return;
    ScrollGameSound::PlaySE("se_minigame_Jump");
    PlayState(JumpState, true);
    isJump = true;
    const auto& keys = jumpAnimationCurve.keys();
    // The last key's time is half the jump: a last key at 0.4 gives 0.8 seconds. An empty curve
    // gives a duration of 0.
    const float lastKey = keys.empty() ? 0.f : keys.back().time;
    jumpCoroutine = StartCoroutine(JumpSteps(2.f * lastKey));
}

// The curve is read over twice its last key's time; its own wrap mode gives the way down.
engine::Routine Player::JumpSteps(float duration) {
    co_await BehaviourExtensions::DoCallLerp(duration, [this, duration](float progress) {
        SetHeight(basePos.y + jumpAnimationCurve.Evaluate(duration * progress));
    });
    isJump = false;
    // Plays the end pose that Result() put off while he was in the air.
    if (isResult) Result();
}

void Player::Hit(engine::Vector2 position) {
    // A second obstacle during the fall or recovery is ignored, so the sequence never restarts
    // midway.
    if (isHit) return;
    if (hitEffectPrefab)
        engine::Object::Instantiate(*hitEffectPrefab, {position.x, position.y, 0.f}, engine::Quaternion::identity(),
                                    transform().parent());
    ScrollGameSound::PlaySE("se_minigame_Collide");
    PlayState(FallDownState);
    isHit = true;
    // Stops the jump from writing the height while HitSteps does. The stopped routine can no
    // longer clear isJump, so HitSteps clears it on landing. The same field then holds the hit
    // routine.
    BehaviourExtensions::SafeStopRoutine(*this, jumpCoroutine);
    jumpCoroutine = StartCoroutine(HitSteps(transform().localPosition().y - basePos.y));
}

// Falls from `height` above the ground (at once when on it), lies down, stands, then runs on.
engine::Routine Player::HitSteps(float height) {
    // The curve gives the share of the height left: hit at 2 units up, a value of 0.5 puts him 1
    // unit above the ground.
    co_await BehaviourExtensions::DoCallLerp(height == 0.f ? 0.f : fallTime, [this, height](float progress) {
        SetHeight(basePos.y + hitAnimationCurve.Evaluate(progress) * height);
    });
    isJump = false;
    ScrollGameSound::PlaySE("se_minigame_FallDown");
    co_await engine::WaitForSeconds(hitTime);
    isHitStay.SetValue(true);
    co_await engine::WaitForSeconds(hitWaitTime);
    // Must be cleared before the calls below, since Result() would put itself off again and
    // Stay(false) would return at once.
    isHit = false;
    isHitStay.SetValue(false);
    if (isResult)
        Result();
    else
        Stay(false);
}

void Player::Result() {
    // Only remembers the request; JumpSteps or HitSteps calls back here when it ends. If a hit
    // cuts a jump short, HitSteps takes over that duty.
    if (isJump || isHit) {
        isResult = true;
        return;
    }
    isResult = false;
    PlayState(GladState);
}

void Player::Stay(bool force) {
    if (isHit && !force) return;
    PlayState(StayState);
}

void Player::AddCount() {
    ScrollGameSound::PlaySE("se_minigame_ItemGet");
    ++count;
    UpdateCount();
}

void Player::UpdateCount() {
    // Marks add up: a count of 18 shows level1 and level2. They are recomputed from the count each
    // time, so ResetCount also hides them.
    GameObjectExtensions::SetActive(level1, count >= level1Value);
    GameObjectExtensions::SetActive(level2, count >= level2Value);
    GameObjectExtensions::SetActive(level3, count >= level3Value);
}

void Player::ResetCount() {
    count = 0;
    UpdateCount();
}

void Player::SetHeight(float height) {
    engine::Vector3 position = transform().localPosition();
    position.y = height;
    transform().SetLocalPosition(position);
}

void Player::PlayState(const std::string& state, bool fromStart) {
    // Move() asks for the run pose on each call, so starting at 0 there would hold it on its first
    // frame. Jump() does want a fresh start.
    if (auto* poses = animator.get()) poses->Play(state, 0, fromStart ? 0.f : engine::Animator::kKeepTime);
}

}  // namespace popshop
