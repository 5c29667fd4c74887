// The pan mini-game of the Cooking scene: sets a play up from the recipe and the pan in the
// scene-parameter cache, runs it through its states (guide, playing, result), wires the pan's
// heat to the kernels, the progress to the lids and the topping, and 1.2 s after the grade
// opens the cooking result over the scene, handing it the grade and a way to play again. Before
// the first-run tutorial is over the explanation opens first and the heat's good window is the
// tutorial's.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/ProductData.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "kitchen/CornManager.h"
#include "kitchen/PanColliderChanger.h"
#include "kitchen/PanData.h"
#include "kitchen/PopcornGameTypes.h"
#include "kitchen/PopcornGameView.h"
#include "kitchen/ThermalControl.h"
#include "kitchen/ThermoMeter.h"
#include "kitchen/ToppingView.h"

namespace popshop {

class PopcornGameManager : public engine::Component {
public:
    // The hand-off tags: the recipe (a std::shared_ptr<ProductData>) and the pan (a
    // std::shared_ptr<PanData>) come in; the grade and the restart go to the cooking result.
    static inline const std::string CookingDataTag = "CookingData";
    static inline const std::string PanDataTag = "PanData";
    static inline const std::string CookingResultDataTag = "CookingResultData";
    static inline const std::string RestartCallbackTag = "PopcornGameManagerRestartCallback";

    // What the cooking result reads under "CookingResultData": the pan's rarity row, the grade,
    // and the action that hides the kernels still in the pan.
    struct ResultData {
        std::shared_ptr<RarityData> rarity;
        CornResult result = CornResult::Perfect;
        std::function<void()> hideCorns;
    };

    engine::Handle<PopcornGameView> gameView;
    engine::Handle<ThermalControl> thermalControl;
    engine::Handle<ThermoMeter> thermoMeter;
    engine::Handle<CornManager> cornManager;
    engine::Handle<PanColliderChanger> panColliderChanger;
    engine::Handle<ToppingView> toppingView;
    float resultDelay = 1.2f;

    // A new play with the pan cached under "PanData".
    void ResetGame();
    // A new play with that pan (the tuning panel passes its own).
    void ResetGame(const PanData& pan);

    engine::ReadOnlyReactiveProperty<GameState> State() const { return state_.AsReadOnly(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static bool IsTutorial();
    void OnState(GameState state);
    void HandOver(CornResult result);

    engine::ReactiveProperty<GameState> state_{GameState::Guide};
    engine::CompositeDisposable compositeDisposable;
    std::shared_ptr<RarityData> rarity_;
};

}  // namespace popshop
