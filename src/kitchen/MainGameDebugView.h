// A developer's tuning panel for the Cooking scene: eight sliders with number fields edit the
// current pan's eight heat values, each change going at once into the heat control; buttons
// open it (pausing the game), close it, restart the play with the edited values and go back to
// the kitchen. The game's own flow never opens it.
#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kitchen/PanData.h"
#include "kitchen/PopcornGameManager.h"
#include "kitchen/ThermalControl.h"

namespace popshop {

class MainGameDebugParameter : public engine::Component {
public:
    engine::Handle<engine::ui::Text> text;
    engine::Handle<engine::ui::InputField> inputField;
    engine::Handle<engine::ui::Slider> slider;
    float minValue = 0.f, maxValue = 1.f;

    // The slider's changes and the number field's end-of-edit numbers; ends with the control.
    engine::Observable<float> OnValueChange() const { return changes_.AsObservable(); }
    void SetValue(float value);
    float Value() const;
    // Takes the range and listens to the slider and the number field; once, from Start or from
    // the panel's Initialize (the closed panel's controls have not started).
    void Wire();

protected:
    void Start() override { Wire(); }
    void OnDestroy() override;

private:
    bool wired_ = false;
    engine::Subject<float> changes_;
    int sliderListener_ = 0, fieldListener_ = 0;
};

class MainGameDebugView : public engine::Component {
public:
    static constexpr std::size_t ParameterCount = 8;
    static constexpr std::array<float, 17> preset1{0.002f, 0.009f, 0.18f, 0.18f, 0.18f, 0.5f, 0.35f, 0.65f, 50.f,
                                                   10.f,   0.1f,   2.f,   12.5f, 1.5f,  1.f,  45.f,  20.f};
    static constexpr std::array<float, 17> preset2{0.003f, 0.009f, 0.5f, 0.5f, 0.18f, 0.5f, 0.45f, 0.55f, 50.f,
                                                   20.f,   0.1f,   2.f,  12.5f, 1.5f, 1.f,  45.f,  20.f};

    engine::Handle<engine::ui::Button> showDebugButton, closeDebugButton, gameResetButton, backMainButton;
    engine::Handle<engine::GameObject> view;
    engine::Handle<engine::ui::Button> pattern1, pattern2;  // not wired
    // panFactor, deadZone, baseIncreaseSpeed, coldIncreaseSpeed, hotIncreaseSpeed,
    // maxDecreaseSpeed, yellowSize, randomRange.
    std::vector<engine::Handle<MainGameDebugParameter>> panDataParameters;
    engine::Handle<PopcornGameManager> gameManager;
    engine::Handle<ThermalControl> thermalControl;
    PanData debugPanData;

    void Initialize();
    void SetPreset(const float* values, std::size_t count);
    void SetPanDataToParam(const PanData& data);
    void SetParamToPanData(const std::vector<float>& values);

protected:
    void Awake() override;
};

}  // namespace popshop
