// One corn kernel in the pan: it gathers grow units at the speed the pan's heat gives it, pops
// at its pop time (burnt when the pan is hot then), burns once a popped kernel has gathered its
// burn allowance on top, and may fly out of the pan when it moves fast. It shows the recipe's
// topping once popped when the play asks for it, and vibrates the phone when it pops.
#pragma once

#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "kitchen/CornSkin.h"
#include "kitchen/PopcornGameTypes.h"

namespace engine {
struct ObjectTemplate;
}

namespace popshop {

class Corn : public engine::Component {
public:
    static const int HashCornWait, HashCornGrow, HashCornBurn, HashWaitOffset;
    static constexpr float BurntEffectSeconds = 0.8f;
    static constexpr float SpillEffectSeconds = 5.f;
    static constexpr int SpillTryFrames = 30;     // at most one spill try in this many frames
    static constexpr float FirstImpulse = 10.f;   // the toss a kernel gets on its first frame
    static constexpr float ToppingDelayFactor = 1.f / 6.f;  // of the pop time

    // Set by the kernel's template.
    engine::Handle<CornSkin> cornSkin;
    const engine::ObjectTemplate* effectBurnt = nullptr;        // on the kernel while it burns
    const engine::ObjectTemplate* effectSpillSeed = nullptr;    // where a raw kernel flies out
    const engine::ObjectTemplate* effectSpillPopped = nullptr;  // where a popped or burnt one does
    engine::MaterialPtr burntMaterial;                          // the popped effect's particles, burnt
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Rigidbody2D> rigidbody;
    engine::Handle<engine::Transform> rotationResolverTransform;  // the sprite's grandparent
    engine::Handle<engine::Transform> spriteTransform;
    float spillProbability = 0.f;  // chance per try that a fast kernel flies out

    engine::ReadOnlyReactiveProperty<CornCondition> Condition() const { return condition_.AsReadOnly(); }
    engine::ReadOnlyReactiveProperty<bool> Spilled() const { return spilled_.AsReadOnly(); }

    void SetCornProperty(float popTime, float burntDuration, float spillSpeed, float popSpeed,
                         engine::SpritePtr sprite);
    void ChangeGrowSpeed(float speed) { cornGrowSpeed_ = speed; }
    void ChangeHotStatus(bool hot) { isHot_ = hot; }
    void StartCornDance();
    // From now on the kernel shows the topping once popped (a burnt one never does).
    void SetToppingFlag();
    void CornPop();
    void CornBurnt();

    float cornPopTime() const { return cornPopTime_; }
    float cornBurntTime() const { return cornBurntTime_; }
    float cornGrowTime() const { return cornGrowTime_; }
    float cornGrowSpeed() const { return cornGrowSpeed_; }
    bool isHot() const { return isHot_; }
    bool topping() const { return topping_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnConditionChanged(CornCondition previous, CornCondition current);
    void Grow(float dt);
    void TrySpill();
    void Spill();
    void ShowToppingPicture();
    void ResolveRotation();

    float cornPopTime_ = 0.f;
    float cornBurntTime_ = 0.f;
    float cornGrowTime_ = 0.f;
    float cornGrowSpeed_ = 0.f;
    float cornSpillSpeed_ = 0.f;
    float cornPopSpeed_ = 0.f;
    bool isHot_ = false;
    bool topping_ = false;
    engine::SpritePtr toppingSprite_;
    engine::Disposable toppingDisposable_;
    engine::ReactiveProperty<CornCondition> condition_{CornCondition::Seed};
    engine::ReactiveProperty<bool> spilled_{false};
    // Spill tries: the speed last seen and the frame of the last try.
    float lastSpeed_ = -1.f;
    int lastTryFrame_ = -SpillTryFrames;
    bool tried_ = false;
};

}  // namespace popshop
