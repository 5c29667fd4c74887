// One play's wiring.
#include "kitchen/PopcornPlay.h"

#include "engine/input/Input.h"
#include "engine/rx/FrameStreams.h"

namespace popshop {

// Wires one play so that the grade, the starting press and the topping's start and stop act once
// each, through Take(1). The order counts: the grade and press subscriptions exist before Guide is
// forced, while the heat subscription comes after, so its Skip(1) drops the condition left by the
// reset. The caller clears the group before starting another play.
void PopcornPlay::Start(engine::CompositeDisposable& play, engine::ReactiveProperty<GameState>& state,
                        CornManager& corns, ThermalControl& thermal, ToppingView& topping, float resultDelay,
                        std::function<void(CornResult)> onGrade) {
    engine::CompositeDisposable* group = &play;
    corns.Result()
        .AsObservable()
        .Skip(1)
        .Take(1)
        .Subscribe([&state, group, resultDelay, onGrade](CornResult result) {
            state.SetValue(GameState::Result);
            // The timer joins the same group, so clearing it within the delay cancels the
            // hand-over.
            engine::rx::Timer(resultDelay).Subscribe([onGrade, result] { onGrade(result); }).AddTo(*group);
        })
        .AddTo(play);
    // A touch anywhere starts the play: the first change of the press after the reset.
    engine::rx::EveryUpdate()
        .Select([](std::int64_t) { return engine::Input::GetMouseButton(0); })
        .DistinctUntilChanged()
        .Skip(1)
        .Where([&state](bool) { return state.Value() == GameState::Guide; })
        .Take(1)
        .Subscribe([&state] { state.SetValue(GameState::Playing); })
        .AddTo(play);
    // Forced because the state may already be Guide, as on the first play, and a plain SetValue
    // would then notify nobody.
    state.SetValueAndForceNotify(GameState::Guide);
    engine::Handle<ToppingView> shown(topping);
    thermal.Condition()
        .AsObservable()
        .Skip(1)
        .Where([](ThermalCondition condition) { return condition == ThermalCondition::Yellow; })
        .Take(1)
        .Subscribe([shown] {
            if (auto* view = shown.get()) view->StartTopping();
        })
        .AddTo(play);
    corns.Progress()
        .AsObservable()
        .Where([](float progress) { return progress >= ToppingStopProgress; })
        .Take(1)
        .Subscribe([shown] {
            if (auto* view = shown.get()) view->StopTopping();
        })
        .AddTo(play);
}

}  // namespace popshop
