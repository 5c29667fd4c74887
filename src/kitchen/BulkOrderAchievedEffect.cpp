// Coin and heart flights of a delivered bulk order.
#include "kitchen/BulkOrderAchievedEffect.h"

#include <memory>
#include <stdexcept>

#include "core/BehaviourExtensions.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"

namespace popshop {

namespace {

// Arrivals counted toward one flight's completion; `done` keeps the callback to one run.
struct FlightCount {
    // Arrivals still to come are never stored. The flight ends when this count reaches the
    // expected one, and an icon that could not be spawned is counted as well.
    int arrived = 0;
    int expected = 0;
    bool done = false;
    std::function<void()> onComplete;
    void Finish() {
        // The flag is set before the callback runs, so a call to Finish from inside the callback,
        // or a later one from the destroy listener, returns here.
        if (std::exchange(done, true)) return;
        if (onComplete) onComplete();
    }
    void Arrive() {
        if (++arrived >= expected) Finish();
    }
};

// With no icons nothing would ever call Arrive and the flight's callback would not come, so a
// count below 1 throws before anything is scheduled.
void RequireIcons(int count, const char* what) {
    if (count < 1) throw std::invalid_argument(std::string(what) + " must be at least 1");
}

}  // namespace

// The icon becomes a child of the effect, and a missing prefab gives null, which both flights
// count as an arrival.
engine::GameObject* BulkOrderAchievedEffect::Spawn(const engine::ObjectTemplate* prefab, engine::Vector3 at) {
    if (!prefab) return nullptr;
    return &engine::Object::Instantiate(*prefab, at, engine::Quaternion::identity(), &transform());
}

void BulkOrderAchievedEffect::PlayCoinEffect(engine::Vector3 beginPos, engine::Vector3 goalPos,
                                             std::function<void()> onComplete) {
    RequireIcons(coinCount, "coinCount");
    auto flight = std::make_shared<FlightCount>();
    flight->expected = coinCount;
    flight->onComplete = std::move(onComplete);
    // With five icons the spawns fall at 0, 0.1, 0.2, 0.3 and 0.4 seconds. Each delayed step holds
    // the shared count, which keeps it alive after this method returns.
    for (int i = 0; i < coinCount; ++i)
        BehaviourExtensions::CallWaitForSeconds(*this, SpawnSpacing * static_cast<float>(i), [this, beginPos, goalPos, flight] {
            engine::GameObject* coin = Spawn(coinPrefab, beginPos);
            if (!coin) {
                flight->Arrive();
                return;
            }
            if (auto* animator = coin->GetComponent<engine::Animator>()) animator->Play(CoinState, 0, 0.f);
            engine::Handle<engine::Transform> icon = &coin->transform();
            // Effect reads the animator's current state and clip, so the coin gets one frame after
            // Play before it is handed over.
            BehaviourExtensions::CallWaitForOneFrame(*this, [this, icon, goalPos, flight] {
                Effect(icon, goalPos, [flight] { flight->Arrive(); });
            });
        });
}

void BulkOrderAchievedEffect::PlayHeartEffect(engine::Vector3 beginPos, engine::Vector3 goalPos,
                                              std::function<void()> onComplete) {
    RequireIcons(heartCount, "heartCount");
    auto flight = std::make_shared<FlightCount>();
    flight->expected = heartCount;
    flight->onComplete = std::move(onComplete);
    // The hearts' callback moves the pending hearts: it runs even when the screen goes first.
    AddDestroyListener([flight] { flight->Finish(); });
    for (int i = 0; i < heartCount; ++i)
        BehaviourExtensions::CallWaitForSeconds(*this, SpawnSpacing * static_cast<float>(i), [this, beginPos, goalPos, flight] {
            engine::GameObject* heart = Spawn(heartPrefab, beginPos);
            if (!heart) {
                flight->Arrive();
                return;
            }
            // Hearts are not put into a state first; Effect takes the one their animator is in at
            // the spawn.
            Effect(&heart->transform(), goalPos, [flight] { flight->Arrive(); });
        });
}

// Runs one icon through wait, swing, straight flight and closing animation. The steps are built
// last to first because each is passed to the one before it as its completion.
void BulkOrderAchievedEffect::Effect(engine::Handle<engine::Transform> target, engine::Vector3 goalPos,
                                     std::function<void()> onComplete) {
    auto* icon = target.get();
    if (!icon) return;
    engine::Handle<engine::Animator> animator = icon->gameObject().GetComponent<engine::Animator>();
    int state = 0;
    float begin = 0.f, end = 0.f, endDuration = 0.f;
    if (auto* a = animator.get()) {
        state = a->GetCurrentAnimatorStateInfo(0).shortNameHash;
        const auto clips = a->GetCurrentAnimatorClipInfo(0);
        // Without a clip of positive length the times stay 0, which avoids a division by zero and
        // leaves no closing wait.
        if (!clips.empty() && clips.front().clip && clips.front().clip->length() > 0.f) {
            const auto& clip = *clips.front().clip;
            // Turns a frame number into a fraction of the clip. At 60 frames per second and 2
            // seconds, frame 37 gives about 0.31, frame 52 about 0.43, and some 1.13 seconds
            // remain to play at the goal.
            begin = FreezeFrame / clip.frameRate() / clip.length();
            end = ResumeFrame / clip.frameRate() / clip.length();
            endDuration = (1.f - end) * clip.length();
        }
    }
    const float direction = engine::Random::value() <= 0.5f ? -1.f : 1.f;
    const float depth = engine::Random::Range(minCurve, maxCurve);

    auto finish = [this, target, animator, state, end, endDuration, onComplete = std::move(onComplete)] {
        if (auto* a = animator.get()) {
            // The speed has been 0 since the swing began, so it must be restored for the rest of
            // the clip to play.
            a->SetSpeed(1.f);
            a->Play(state, 0, end);
        }
        BehaviourExtensions::CallWaitForSeconds(*this, endDuration, [target, onComplete] {
            if (onComplete) onComplete();
            if (auto* icon = target.get()) engine::Object::Destroy(&icon->gameObject());
        });
    };
    auto fly = [this, target, goalPos, finish = std::move(finish)] {
        const auto* icon = target.get();
        if (!icon) return;
        // Read only once the swing has ended, so the straight line starts where the swing left the
        // icon. It is a world position, as the goal is.
        const engine::Vector3 q = icon->position();
        BehaviourExtensions::CallLerp(
            *this, linerTime,
            [target, q, goalPos](float t) {
                if (auto* moving = target.get())
                    moving->SetPosition({engine::Mathf::LerpUnclamped(q.x, goalPos.x, t),
                                         engine::Mathf::LerpUnclamped(q.y, goalPos.y, t), 0.f});
            },
            finish);
    };
    BehaviourExtensions::CallWaitForSeconds(*this, waitTime, [this, target, animator, state, begin, direction, depth,
                                                             fly = std::move(fly)] {
        if (auto* a = animator.get()) {
            // Jumps to the frozen frame, then stops the animator there for the swing and the
            // flight.
            a->Play(state, 0, begin);
            a->SetSpeed(0.f);
        }
        auto* icon = target.get();
        if (!icon) return;
        const engine::Vector3 p0 = icon->localPosition();
        BehaviourExtensions::CallLerp(
            *this, curveTime,
            [target, p0, direction, depth](float t) {
                // A parabola that is 0 at both ends and -1 halfway. With a depth of 200 the icon
                // is 100 to the side and 200 down at t = 0.5, then 200 to the side and back at its
                // starting height at t = 1.
                const float dip = (2.f * t - 1.f) * (2.f * t - 1.f) - 1.f;
                if (auto* moving = target.get())
                    moving->SetLocalPosition({p0.x + direction * t * depth, p0.y + depth * dip, p0.z});
            },
            fly);
    });
}

}  // namespace popshop
