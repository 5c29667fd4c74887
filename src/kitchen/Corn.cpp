// A kernel's growth, popping, burning, topping and flying out.
#include "kitchen/Corn.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/rx/FrameStreams.h"
#include "kitchen/CornMissEffect.h"
#include "kitchen/CornSpilled.h"
#include "shell/VibrationManager.h"

namespace popshop {

using engine::Random;
using engine::Vector2;

// Takes one kernel from Seed through Simple to Burnt, or from Seed straight to Burnt. The owner
// calls SetCornProperty before the first Update and then supplies speed and heat; Grow adds up the
// units and only writes condition_. The subscription made in Awake answers that write and runs
// CornPop or CornBurnt, so skin, impulse, animation and topping follow from the condition.
// Spilling runs beside this on the body's speed and leaves the condition alone.
const int Corn::HashCornWait = engine::Animator::StringToHash("CornWait");
const int Corn::HashCornGrow = engine::Animator::StringToHash("CornGrow");
const int Corn::HashCornBurn = engine::Animator::StringToHash("CornBurn");
const int Corn::HashWaitOffset = engine::Animator::StringToHash("WaitOffset");

namespace {
constexpr float kPi = 3.14159265f;

// The x and y of a point drawn uniformly on the unit sphere.
Vector2 RandomOnUnitSphereXY() {
    // An even draw of z spreads the points evenly over the sphere. The length returned is what z
    // leaves: z = 0.6 gives 0.8, so Start tosses that kernel with 8 of the 10 impulse units.
    const float z = Random::Range(-1.f, 1.f);
    const float angle = Random::Range(0.f, 2.f * kPi);
    const float r = std::sqrt(1.f - z * z);
    return {r * std::cos(angle), r * std::sin(angle)};
}

// A point drawn uniformly inside the unit disc.
Vector2 RandomInsideUnitCircle() {
    const float angle = Random::Range(0.f, 2.f * kPi);
    // The root keeps the spread even by area: a draw of 0.25 gives radius 0.5, and that inner
    // circle holds a quarter of the disc. Without it the points would crowd at the centre.
    const float r = std::sqrt(Random::value());
    return {r * std::cos(angle), r * std::sin(angle)};
}
}  // namespace

void Corn::Awake() {
    if (animator) animator->SetFloat(HashWaitOffset, Random::Range(0.f, 0.5f));
    // Pairwise needs two values, so the initial Seed alone triggers nothing and the first call
    // comes with the first real change.
    condition_.AsObservable()
        .Pairwise()
        .Subscribe([this](const engine::Pair<CornCondition>& pair) { OnConditionChanged(pair.previous, pair.current); })
        .AddTo(*this);
}

void Corn::Start() {
    if (rigidbody) rigidbody->AddForce(RandomOnUnitSphereXY() * FirstImpulse, engine::ForceMode2D::Impulse);
    transform().SetEulerAngles({0.f, 0.f, Random::Range(0.f, 360.f)});
    if (cornSkin) cornSkin->ChangeSkin(condition_.Value());
}

void Corn::OnDestroy() { toppingDisposable_.Dispose(); }

void Corn::SetCornProperty(float popTime, float burntDuration, float spillSpeed, float popSpeed,
                           engine::SpritePtr sprite) {
    cornSpillSpeed_ = spillSpeed;
    cornPopSpeed_ = popSpeed;
    cornPopTime_ = popTime;
    // Both limits count from zero on the same grow counter: pop time 4 with a burn allowance of 3
    // burns at 7 units.
    cornBurntTime_ = popTime + burntDuration;
    toppingSprite_ = std::move(sprite);
}

void Corn::StartCornDance() {
    if (animator) animator->SetTrigger(HashCornWait);
}

void Corn::SetToppingFlag() {
    switch (condition_.Value()) {
        case CornCondition::Burnt: topping_ = false; return;
        case CornCondition::Seed: topping_ = true; return;
        case CornCondition::Simple:
            topping_ = true;
            // Raising the flag again restarts the wait instead of leaving two timers. The wait is
            // a sixth of the pop time, so 6 gives 1.
            toppingDisposable_.Dispose();
            toppingDisposable_ = engine::rx::Timer(cornPopTime_ * ToppingDelayFactor).Subscribe([this] {
                ShowToppingPicture();
            });
            toppingDisposable_.AddTo(*this);
            return;
    }
    throw std::out_of_range("condition: " + ToString(condition_.Value()) + " is not a kernel condition");
}

void Corn::Update() {
    if (condition_.Value() != CornCondition::Burnt) Grow(engine::Time::deltaTime());
    TrySpill();
    ResolveRotation();
}

void Corn::Grow(float dt) {
    cornGrowTime_ += dt * cornGrowSpeed_;
    // Tested before the pop: with limits 4 and 7, a long frame that takes a raw kernel from 3 to 8
    // burns it at once, and the Seed test below then fails, so it never pops first.
    if (cornGrowTime_ >= cornBurntTime_) condition_.SetValue(CornCondition::Burnt);
    if (cornGrowTime_ >= cornPopTime_ && condition_.Value() == CornCondition::Seed)
        condition_.SetValue(isHot_ ? CornCondition::Burnt : CornCondition::Simple);
}

void Corn::OnConditionChanged(CornCondition previous, CornCondition current) {
    (void)previous;
    switch (current) {
        case CornCondition::Seed: return;
        case CornCondition::Simple:
            // The manager passes speeds on only when its speed value changes, so a kernel that
            // pops between two changes has to stop itself.
            if (!isHot_) cornGrowSpeed_ = 0.f;  // a popped kernel grows only while the pan is hot
            CornPop();
            return;
        case CornCondition::Burnt: CornBurnt(); return;
    }
    throw std::out_of_range("x: " + ToString(current) + " is not a kernel condition");
}

void Corn::CornPop() {
    if (topping_)
        ShowToppingPicture();
    else if (cornSkin)
        cornSkin->ChangeSkin(CornCondition::Simple);
    if (rigidbody) rigidbody->AddForce(RandomInsideUnitCircle() * cornPopSpeed_, engine::ForceMode2D::Impulse);
    if (animator) animator->SetTrigger(HashCornGrow);
    if (VibrationManager::ExistsInstance()) VibrationManager::Instance().PlayVibrationOnce();
}

void Corn::CornBurnt() {
    // A topping still waiting on its timer would otherwise be drawn over the burnt skin.
    toppingDisposable_.Dispose();
    if (cornSkin) cornSkin->ChangeSkin(CornCondition::Burnt);
    if (animator) animator->SetTrigger(HashCornBurn);
    if (effectBurnt) engine::Object::Destroy(engine::Object::Instantiate(*effectBurnt, &transform()), BurntEffectSeconds);
}

void Corn::ShowToppingPicture() {
    if (!cornSkin) return;
    if (toppingSprite_)
        cornSkin->ChangeSprite(toppingSprite_);
    else
        cornSkin->ChangeSkin(CornCondition::Simple);  // a recipe without a topping picture
}

void Corn::TrySpill() {
    if (spilled_.Value() || !rigidbody) return;
    const float speed = rigidbody->velocity().magnitude();
    if (speed == lastSpeed_) return;  // only frames in which the speed changed are looked at
    // Stored before the remaining tests, so a speed turned down by them is not looked at again
    // until it changes.
    lastSpeed_ = speed;
    if (speed < cornSpillSpeed_) return;
    const int frame = engine::Time::frameCount();
    if (frame - lastTryFrame_ < SpillTryFrames) return;
    // A failed draw uses up the try too: after one at frame 100 the next can come at frame 130.
    lastTryFrame_ = frame;
    if (Random::value() < spillProbability) Spill();
}

void Corn::Spill() {
    // Subscribers hear of the spill here, before the effect is made and even if there is none. The
    // kernel stays where it is, still grows and still counts towards the grade.
    spilled_.SetValue(true);
    const CornCondition condition = condition_.Value();
    const engine::ObjectTemplate* effect = condition == CornCondition::Seed ? effectSpillSeed : effectSpillPopped;
    if (!effect) return;
    engine::GameObject& shown =
        engine::Object::Instantiate(*effect, transform().position(), engine::Quaternion::identity());
    if (condition == CornCondition::Burnt && burntMaterial && shown.transform().childCount() > 0) {
        auto* particles =
            shown.transform().GetChild(0).gameObject().GetComponentInChildren<engine::ParticleSystemRenderer>(true);
        if (particles) particles->SetSharedMaterial(burntMaterial);
    }
    if (auto* look = shown.GetComponentInChildren<CornSpilled>(true)) look->ChangeCornSkin(condition);
    if (auto* mark = shown.GetComponentInChildren<CornMissEffect>(true)) mark->ChangeSkin(condition);
    engine::Object::Destroy(shown, SpillEffectSeconds);
}

void Corn::ResolveRotation() {
    // Undoes the body's turn for the resolver and what hangs below it, then gives that turn to the
    // sprite alone. It is repeated each frame because the body keeps turning.
    if (rotationResolverTransform) rotationResolverTransform->SetRotation(engine::Quaternion::identity());
    if (spriteTransform) spriteTransform->SetLocalRotation(transform().localRotation());
}

}  // namespace popshop
