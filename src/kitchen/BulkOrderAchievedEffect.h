// The bulk-order reward flight: after a delivery a handful of coins and hearts fly from the
// thanks dialog to the wallet and to the heart gauge. Each icon freezes its animation at frame
// 37, swings out on a random curve, flies straight to the goal, plays its animation on from
// frame 52 and goes; a flight calls back once its own icons have all arrived.
#pragma once
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "shop/BulkOrderFlights.h"

namespace popshop {

class BulkOrderAchievedEffect : public BulkOrderFlights {
public:
    static inline const char* const CoinState = "BulkOrde_EarnedCoins";
    static constexpr float FreezeFrame = 37.f;  // held from the swing to the goal
    static constexpr float ResumeFrame = 52.f;  // played on from here at the goal
    static constexpr float SpawnSpacing = 0.1f;  // seconds between two icons of a flight

    const engine::ObjectTemplate* coinPrefab = nullptr;   // its animator has the state CoinState
    const engine::ObjectTemplate* heartPrefab = nullptr;  // its animator's current state is the flight's
    int coinCount = 5;
    int heartCount = 5;
    float minCurve = 100.f;  // swing depth, in the effect's local units
    float maxCurve = 400.f;
    float waitTime = 0.3f;   // spawn to swing
    float curveTime = 0.5f;  // the swing
    float linerTime = 0.5f;  // the straight flight

    // Positions are world positions. The coin flight's onComplete is dropped when the effect
    // goes first; the heart flight's then runs at once.
    void PlayCoinEffect(engine::Vector3 beginPos, engine::Vector3 goalPos, std::function<void()> onComplete) override;
    void PlayHeartEffect(engine::Vector3 beginPos, engine::Vector3 goalPos, std::function<void()> onComplete) override;
    // The flight of one icon; onComplete runs as it ends, just before the icon is destroyed.
    void Effect(engine::Handle<engine::Transform> target, engine::Vector3 goalPos, std::function<void()> onComplete);

private:
    engine::GameObject* Spawn(const engine::ObjectTemplate* prefab, engine::Vector3 at);
};

}  // namespace popshop
