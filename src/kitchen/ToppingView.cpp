// Topping asset and its entry, action and exit animations.
#include "kitchen/ToppingView.h"

#include "core/TransformExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/rx/FrameStreams.h"

namespace popshop {

using engine::Animator;
using engine::AnimatorStateInfo;
using engine::Handle;

// Hosts a recipe's topping asset and plays its animators through an entry, an effect and a return
// state. SetToppingData replaces the asset, StartTopping shows the view and runs either a cycle
// over several animators or a repeating effect for one, and StopTopping ends the run with the
// return state. Timers and polls all go into compositeDisposable_, so clearing it cancels whatever
// step is pending. Awake stores the scale before ResetTopping shrinks the view to zero, since
// StartTopping restores it from there.
void ToppingView::Awake() {
    defaultScale_ = transform().localScale();
    ResetTopping();
}

// The pending callbacks capture this, so they must end with the view. Dispose is final, whereas
// the Clear used elsewhere leaves the container usable.
void ToppingView::OnDestroy() { compositeDisposable_.Dispose(); }

void ToppingView::SetToppingData(const ProductData& product) {
    compositeDisposable_.Clear();  // whatever ran animated the asset that goes now
    TransformExtensions::DestroyAllChildrens(transform());
    // Set to null before the early returns, so that without an asset the other methods find
    // nothing to play instead of the destroyed one.
    toppingData_ = nullptr;
    const engine::ObjectTemplate* asset = product.GetToppingData();
    if (!asset) return;
    engine::GameObject& shown = engine::Object::Instantiate(*asset, &transform());
    // At the view's own place; set locally, as the view may be shrunk to nothing now.
    shown.transform().SetLocalPosition(engine::Vector3::zero());
    shown.transform().SetLocalRotation(engine::Quaternion::identity());
    toppingData_ = shown.GetComponent<ToppingData>();
    if (!toppingData_) return;
    // Reads the field, not ToppingAnimators(), so the animators of an asset marked not to animate
    // are hidden as well. They stay active at zero scale, and playing one only has to scale it up.
    for (const auto& animator : toppingData_->toppingAnimators) {
        if (!animator) continue;
        animator->gameObject().SetActive(true);
        animator->transform().SetLocalScale(engine::Vector3::zero());
    }
}

engine::SpritePtr ToppingView::GetSprite() const { return toppingData_ ? toppingData_->ToppingSprite() : nullptr; }

void ToppingView::ResetTopping() { transform().SetLocalScale(engine::Vector3::zero()); }

void ToppingView::StartTopping() {
    if (!toppingData_) return;
    const auto animators = toppingData_->ToppingAnimators();
    // An asset marked not to animate ends here, before the view is scaled up.
    if (animators.empty()) return;
    const float scale = defaultScale_.x;
    transform().SetLocalScale({scale, scale, scale});
    // A second start would otherwise run alongside the first on the same animators.
    compositeDisposable_.Clear();
    if (animators.size() > 1)
        PlayCycle(animatorIndex_.Value());
    else
        PlaySingle();
}

template <class Done, class Then>
void ToppingView::WhenState(Handle<Animator> animator, float pollSeconds, Done done, Then then) {
    // Polls at once and then every pollSeconds until the test on layer 0 holds, then runs the
    // follow-up once. The test also requires a live animator, which is why the follow-ups use it
    // without checking again.
    engine::rx::Timer(0.0, pollSeconds)
        .Where([animator, done](std::int64_t) { return animator && done(animator->GetCurrentAnimatorStateInfo(0)); })
        .Take(1)
        .Subscribe(then)
        .AddTo(compositeDisposable_);
}

void ToppingView::PlayCycle(int index) {
    if (!toppingData_) return;
    const auto animators = toppingData_->ToppingAnimators();
    if (animators.empty()) return;
    const int count = static_cast<int>(animators.size());
    // Brings any index into 0..count-1, negative ones too: with 3 animators, -1 gives 2 and 5
    // gives 2.
    const int i = ((index % count) + count) % count;
    Handle<Animator> animator = animators[static_cast<std::size_t>(i)];
    if (!animator) return;
    animator->transform().SetLocalScale(engine::Vector3::one());
    animator->Play(AdvanceState, 0, 0.f);
    // The entry state gets a fixed time, while the effect and return states are polled for their
    // end.
    engine::rx::Timer(startDuration)
        .Subscribe([this, animator, i, count] {
            if (!animator) return;
            animator->Play(EffectState, 0, 0.f);
            WhenState(
                animator, CyclePollSeconds,
                [](const AnimatorStateInfo& s) { return s.IsName(EffectState) && s.normalizedTime >= 1.f; },
                [this, animator, i, count] {
                    animator->Play(ReturnState, 0, 0.f);
                    WhenState(
                        animator, CyclePollSeconds,
                        [](const AnimatorStateInfo& s) { return s.IsName(ReturnState) && s.normalizedTime >= 1.f; },
                        [this, animator, i, count] {
                            animator->transform().SetLocalScale(engine::Vector3::zero());
                            // The index is stored before the next turn so that StopTopping finds
                            // the animator on show; three animators run 0, 1, 2, 0.
                            animatorIndex_.SetValue((i + 1) % count);
                            PlayCycle(animatorIndex_.Value());
                        });
                });
        })
        .AddTo(compositeDisposable_);
}

void ToppingView::PlaySingle() {
    // Relies on StartTopping having checked that there is an asset with at least one animator.
    Handle<Animator> animator = toppingData_->ToppingAnimators().front();
    if (!animator) return;
    animator->transform().SetLocalScale(engine::Vector3::one());
    animator->Play(AdvanceState, 0, 0.f);
    engine::rx::Timer(startDuration)
        .Subscribe([this, animator] {
            if (!animator) return;
            animator->Play(EffectState, 0, 0.f);
            // Waits for an update so that the state info read below can describe the effect just
            // started, whose length sets the period.
            engine::rx::EveryUpdate()
                .Take(1)
                .Subscribe([this, animator] {
                    if (!animator) return;
                    const float length = animator->GetCurrentAnimatorStateInfo(0).length;
                    // Ticks at once and then after each effect plus the pause: a length of 1.5 s
                    // repeats every 1.5 + waitAction seconds.
                    engine::rx::Timer(0.0, length + waitAction)
                        .Subscribe([animator](std::int64_t) {
                            if (animator) animator->Play(EffectState, 0, 0.f);
                        })
                        .AddTo(compositeDisposable_);
                })
                .AddTo(compositeDisposable_);
        })
        .AddTo(compositeDisposable_);
}

void ToppingView::StopTopping() {
    if (!toppingData_) return;
    const auto animators = toppingData_->ToppingAnimators();
    if (animators.empty()) return;
    // Cancels the cycle or the repeats first, so that no pending step starts another effect over
    // the exit.
    compositeDisposable_.Clear();
    const int count = static_cast<int>(animators.size());
    // The stored index may come from an asset with more animators, so it is reduced to this one's
    // count; with a single animator it is 0.
    Handle<Animator> animator = animators[static_cast<std::size_t>(animatorIndex_.Value() % count)];
    if (!animator || animator->GetCurrentAnimatorStateInfo(0).IsName(ReturnState)) return;
    // Lets the current state, whichever it is, finish one pass before the return state starts.
    WhenState(
        animator, StopPollSeconds, [](const AnimatorStateInfo& s) { return s.normalizedTime >= 1.f; },
        [animator] { animator->Play(ReturnState, 0, 0.f); });
}

}  // namespace popshop
