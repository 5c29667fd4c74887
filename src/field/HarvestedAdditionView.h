// The "＋N" counter of the harvest: collected corn arriving makes it appear and count up; after
// 2 s with no corn it hands its amount to the corn seed counter, counts back to 0 and
// disappears. While IsStopDisapper is set (the fertiliser fever) it keeps counting and never
// hands over.
#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "shell/presentation/TextWithCountUpInt.h"

namespace popshop {

class HarvestedAdditionView : public engine::Component {
public:
    static inline const std::string CountFormat = "\uFF0B{0}";  // a full-width plus sign
    static inline const std::string ResetFormat = "{0}";
    static inline const std::string AddTrigger = "Add", AppearTrigger = "Appear", DisappearTrigger = "Disappear",
                                    WaitTrigger = "Wait";
    static constexpr double quietSeconds = 0.15;

    double triggerThrottle = 0.1;
    float countDuration = 0.4f;
    double waitDisappeared = 2.0;
    engine::Handle<engine::Animator> counterAnimator;
    engine::Handle<TextWithCountUpInt> counter;
    bool IsStopDisapper = false;

    void Initialize(int count);
    void Reset();
    void SetHarvestedCount(int count);
    void AddHarvestedCount(int count);
    void PlayEffect() { effect_.OnNext(engine::Unit{}); }
    // The amount handed over to the corn seed counter.
    engine::Observable<int> EndObservable() const { return end_.AsObservable(); }

    int LatestCount() const { return latestCount_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void Trigger(const std::string& name);

    bool firstEffect_ = true;
    int latestCount_ = 0;
    engine::Subject<engine::Unit> effect_;
    engine::Subject<int> end_;
    engine::Coroutine disappearing_;
};

}  // namespace popshop
