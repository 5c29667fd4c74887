// One seedling of a plant line: it ripens through its stages by the local clock from its
// planting time and period, checking once a second until it is ripe, and reports a harvest each
// time a finger slides onto it. Its hit area (the collider on its object) is live only while it
// is ripe, so only ripe seedlings can be harvested.
#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/EventHandlers.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "field/CornSeedlingView.h"
#include "field/SeedlingGrowth.h"

namespace popshop {

class CornSeedling : public engine::Component, public engine::IPointerEnterHandler {
public:
    static constexpr double CheckSeconds = 1.0;

    engine::Handle<CornSeedlingView> seedlingView;

    // (Re)plants: shows the stage at once, then follows the clock until ripe.
    void SetSeedlingGene(engine::DateTime dateTime, int periodTime, CornFieldRank rank);
    SeedlingStage GetCurrentStage() const;
    void UpdateStage();
    // Moves the planting time (earlier: closer to ripe) and shows the growth arrow; nothing once
    // ripe.
    void PromoteGrowth(engine::DateTime newTime);
    // One event per finger entry.
    engine::Observable<engine::Unit> Harvested() const { return harvested_.AsObservable(); }

    SeedlingStage Stage() const { return stage_.Value(); }
    bool Completed() const { return completed_; }
    engine::DateTime BeginTime() const { return beginTime_; }
    int Period() const { return period_; }

    void OnPointerEnter(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    void SetHitAreaLive(bool live);

    int period_ = 0;
    engine::DateTime beginTime_;
    bool completed_ = false;
    engine::Subject<engine::Unit> harvested_;
    engine::ReactiveProperty<SeedlingStage> stage_{SeedlingStage::Stage0};
    engine::CompositeDisposable subscriptions_;
};

}  // namespace popshop
