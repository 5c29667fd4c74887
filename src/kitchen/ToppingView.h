// The recipe's topping over the pan: shows the topping asset's animators one after another (or the
// single one again and again) from the first good heat of a play until most kernels have popped,
// then lets the one playing finish and leave. Which animator comes next carries over from one
// play to the next.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "core/ProductData.h"
#include "kitchen/ToppingData.h"

namespace popshop {

class ToppingView : public engine::Component {
public:
    static inline const char* const AdvanceState = "MaterialDirecting_AdvanceForward";
    static inline const char* const EffectState = "Effect";
    static inline const char* const ReturnState = "MaterialDirecting_Return";
    static constexpr float CyclePollSeconds = 0.3f;
    static constexpr float StopPollSeconds = 0.2f;

    float startDuration = 0.5f;  // from the entry animation to the topping action
    float waitAction = 5.f;      // rest between repeats of a single topping

    // Replaces the shown asset by the product's topping asset (none when it has none), its
    // animators switched on and shrunk to nothing.
    void SetToppingData(const ProductData& product);
    // The picture popped kernels take; none without an asset.
    engine::SpritePtr GetSprite() const;
    void ResetTopping();
    void StartTopping();
    void StopTopping();

    engine::ReadOnlyReactiveProperty<int> AnimatorIndex() const { return animatorIndex_.AsReadOnly(); }
    ToppingData* toppingData() const { return toppingData_.get(); }
    engine::Vector3 defaultScale() const { return defaultScale_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayCycle(int index);
    void PlaySingle();
    // Calls `then` once the animator's current state satisfies `done`, looking now and every
    // `pollSeconds`.
    template <class Done, class Then>
    void WhenState(engine::Handle<engine::Animator> animator, float pollSeconds, Done done, Then then);

    engine::CompositeDisposable compositeDisposable_;
    engine::Vector3 defaultScale_ = engine::Vector3::one();
    engine::Handle<ToppingData> toppingData_;
    engine::ReactiveProperty<int> animatorIndex_{0};
};

}  // namespace popshop
