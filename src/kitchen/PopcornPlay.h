// The subscriptions of one play of the pan mini-game, shared by its controller and the pan
// harness: the next grade ends the play (state Result) and is handed on `resultDelay` seconds
// later; the first change of the press while the hint shows starts it (state Playing); the
// state goes to Guide (with a forced notification, so the kernels are dealt again); the first
// good heat starts the topping and 70 % of kernels cooked stop it. All of it ends with `play`.
#pragma once
#include <functional>

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "kitchen/CornManager.h"
#include "kitchen/PopcornGameTypes.h"
#include "kitchen/ThermalControl.h"
#include "kitchen/ToppingView.h"

namespace popshop {

struct PopcornPlay {
    static constexpr float ToppingStopProgress = 0.7f;

    // `state` must outlive `play` (both belong to the caller's component).
    static void Start(engine::CompositeDisposable& play, engine::ReactiveProperty<GameState>& state, CornManager& corns,
                      ThermalControl& thermal, ToppingView& topping, float resultDelay,
                      std::function<void(CornResult)> onGrade);
};

}  // namespace popshop
