// The tuning panel and its controls.
#include "kitchen/MainGameDebugView.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <utility>

#include "core/LocalCacheManager.h"
#include "core/TransformExtensions.h"
#include "engine/base/CompositeFormat.h"
#include "engine/core/Time.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"

namespace popshop {

namespace {

// Ties the panel's controls to the eight tuning floats of a PanData. A slider move or typed number
// passes through the control's changes_ stream into SetValue; the view merges these streams, reads
// all the controls back into debugPanData once per batch and hands that to the heat control.
// Fields sets the order in both directions, so panDataParameters has to list its controls in the
// same order.
std::array<float*, MainGameDebugView::ParameterCount> Fields(PanData& pan) {
    return {&pan.panFactor,         &pan.deadZone,         &pan.baseIncreaseSpeed, &pan.coldIncreaseSpeed,
            &pan.hotIncreaseSpeed, &pan.maxDecreaseSpeed, &pan.yellowSize,        &pan.randomRange};
}

}  // namespace

void MainGameDebugParameter::Wire() {
    // Start and Initialize both call this; exchange returns the old flag, so the second call adds
    // no second set of listeners.
    if (std::exchange(wired_, true)) return;
    auto* s = slider.get();
    if (s) {
        // The range is set before the listener is added, so setting it sends nothing into
        // changes_.
        s->SetMinValue(minValue);
        s->SetMaxValue(maxValue);
        sliderListener_ = s->onValueChanged.AddListener([this](float value) { changes_.OnNext(value); });
    }
    if (auto* field = inputField.get())
        fieldListener_ = field->onEndEdit.AddListener([this](const std::string& typed) {
            float value = 0.f;
            const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
            // The whole text must be a number: 0.5 is passed on, while 0.5x or an empty field is
            // ignored.
            if (error == std::errc() && end == typed.data() + typed.size()) changes_.OnNext(value);
        });
    changes_.AsObservable()
        .Subscribe([this](float value) {
            // SetValue returns early when there is no slider, so the field is written here too.
            if (auto* field = inputField.get()) field->SetTextWithoutNotify(engine::Format("{0:0.######}", value));
            SetValue(value);
        })
        .AddTo(*this);
}

void MainGameDebugParameter::OnDestroy() {
    // The listeners capture this, so they have to go before the control does.
    if (auto* s = slider.get()) s->onValueChanged.RemoveListener(sliderListener_);
    if (auto* field = inputField.get()) field->onEndEdit.RemoveListener(fieldListener_);
    changes_.OnCompleted();
}

void MainGameDebugParameter::SetValue(float value) {
    auto* s = slider.get();
    if (!s) return;
    // Raises the upper end for a larger value: with a maximum of 1, setting 3 makes the maximum 3.
    // The lower end is left as it is.
    s->SetMaxValue(std::max(s->maxValue(), value));
    // Set without notice, because the slider's listener feeds changes_, which calls SetValue
    // again.
    s->SetValueWithoutNotify(value);
    if (auto* field = inputField.get()) field->SetTextWithoutNotify(engine::Format("{0:0.######}", value));
}

float MainGameDebugParameter::Value() const { return slider ? slider->value() : 0.f; }

void MainGameDebugView::Awake() {
    if (auto* panel = view.get()) panel->SetActive(false);
}

void MainGameDebugView::Initialize() {
    auto wire = [this](engine::Handle<engine::ui::Button>& button, std::function<void()> action) {
        // The action is copied into the subscription, since the parameter is gone by the time of a
        // click.
        if (auto* b = button.get()) OnClickAsObservable(*b).Subscribe([action](engine::Unit) { action(); }).AddTo(*this);
    };
    wire(showDebugButton, [this] {
        engine::Time::SetTimeScale(0.f);
        if (auto* panel = view.get()) panel->SetActive(true);
    });
    wire(closeDebugButton, [this] {
        engine::Time::SetTimeScale(1.f);
        if (auto* panel = view.get()) panel->SetActive(false);
    });
    wire(gameResetButton, [this] {
        // The time scale is global and outlasts the panel, so this button has to end the pause
        // itself, as must the one that loads the Main scene.
        engine::Time::SetTimeScale(1.f);
        if (auto* panel = view.get()) panel->SetActive(false);
        auto& transition = TransitionManager::Instance();
        if (transition.Exists(GameScenes::CookingResults)) transition.UnloadScene(GameScenes::CookingResults);
        if (auto* manager = gameManager.get()) manager->ResetGame(debugPanData);
    });
    wire(backMainButton, [] {
        engine::Time::SetTimeScale(1.f);
        TransitionManager::Instance().LoadScene(GameScenes::Main);
    });

    // Wired before the cached values go in: Wire sets the maximum to maxValue and would undo any
    // widening made by SetValue.
    for (auto& parameter : panDataParameters)
        if (auto* p = parameter.get()) p->Wire();
    if (auto pan = LocalCacheManager::Load<std::shared_ptr<PanData>>(PopcornGameManager::PanDataTag, {})) {
        // A copy, so edits in the panel leave the cached pan unchanged.
        debugPanData = *pan;
        SetPanDataToParam(*pan);
    }
    engine::Observable<float> any;
    bool first = true;
    for (auto& parameter : panDataParameters)
        if (auto* p = parameter.get()) {
            any = first ? p->OnValueChange() : any.Merge(p->OnValueChange());
            first = false;
        }
    // Several changes within a frame lead to one update. The batched numbers are ignored because
    // every control is read again.
    any.BatchFrame()
        .Subscribe([this](const std::vector<float>&) {
            std::vector<float> values;
            // A missing control still adds a 0, which keeps the later values in step with Fields.
            for (auto& parameter : panDataParameters) values.push_back(parameter ? parameter->Value() : 0.f);
            SetParamToPanData(values);
            if (auto* thermal = thermalControl.get()) thermal->SetPanData(debugPanData);
        })
        .AddTo(*this);
}

void MainGameDebugView::SetPreset(const float* values, std::size_t count) {
    std::vector<MainGameDebugParameter*> controls;
    if (auto* panel = view.get())
        TransformExtensions::FindAllChildrensComponent<MainGameDebugParameter>(
            panel->transform(), [&controls](MainGameDebugParameter& p) { controls.push_back(&p); });
    // Pairs values with controls in the order the search finds them, up to the shorter count:
    // eight controls take the first eight of a preset's 17 numbers. SetValue is silent, so this
    // alone does not reach the heat control.
    for (std::size_t i = 0; i < controls.size() && i < count; ++i) controls[i]->SetValue(values[i]);
}

void MainGameDebugView::SetPanDataToParam(const PanData& data) {
    // Fields needs a pan it can write to, hence the copy.
    PanData copy = data;
    const auto fields = Fields(copy);
    for (std::size_t i = 0; i < fields.size() && i < panDataParameters.size(); ++i)
        if (auto* p = panDataParameters[i].get()) p->SetValue(*fields[i]);
}

void MainGameDebugView::SetParamToPanData(const std::vector<float>& values) {
    const auto fields = Fields(debugPanData);
    for (std::size_t i = 0; i < fields.size() && i < values.size(); ++i) *fields[i] = values[i];
}

}  // namespace popshop
