// The corn seed counter of the field: it catches up with what the harvests booked, counting up
// whenever the "＋N" counter hands over.
#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "shell/presentation/TextWithCountUpInt.h"

namespace popshop {

class HarvestedCounterView : public engine::Component {
public:
    static constexpr double triggerThrottle = 0.1;
    static inline const std::string AddTrigger = "Add";
    static inline const std::string CountFormat = "{0}";
    static constexpr float countDuration = 0.5f;

    engine::Handle<engine::Animator> counterAnimator;
    engine::Handle<TextWithCountUpInt> counter;

    void Initialize(int count);
    void SetHarvestedCount(int count);
    void PlayEffect() { effect_.OnNext(engine::Unit{}); }

    int ShownCount() const { return counter ? counter.get()->value : 0; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Subject<engine::Unit> effect_;
};

}  // namespace popshop
