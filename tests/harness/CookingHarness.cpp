// Harness "cooking": the cooking road over a stand-in kitchen (the kitchen frame with its header
// and wallet, and a cook button that opens the recipe list, as the kitchen's own will). The road
// is the game's: list, detail and pan, the Cooking scene's mini-game, the result; OK ends in the
// game's Main scene. Each scene the road reaches and each grade are printed ("cooking harness:
// Recipe at frame 40"), so a script knows when to tap.
#include <cstdio>

#include "Harnesses.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "kitchen/CookingResult.h"
#include "kitchen/RecipeSelectDialog.h"
#include "shell/GameScenes.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/scenes/ShellUi.h"

namespace popshop::harness {

namespace {

constexpr const char* kSceneName = "Harness/Cooking";

// Tells each scene of the road once it is there, and the grade once the result shows it.
class CookingRoadLog : public engine::Component {
protected:
    void Update() override {
        for (GameScenes scene : {GameScenes::Recipe, GameScenes::RecipeChoice, GameScenes::FryingPanExplanation,
                                 GameScenes::Cooking, GameScenes::CookingResults, GameScenes::Main}) {
            const bool loaded = engine::SceneManager::GetSceneByName(ToString(scene)) != nullptr;
            bool& seen = seen_[static_cast<int>(scene)];
            if (loaded && !seen)
                std::printf("cooking harness: %s at frame %d\n", ToString(scene).c_str(), engine::Time::frameCount());
            seen = loaded;
        }
        auto* result = engine::Object::FindObjectOfType<CookingResult>();
        if (result && result != lastResult_) {
            std::printf("cooking harness: %s batch at frame %d\n", ToString(result->Result().Value()).c_str(),
                        engine::Time::frameCount());
        }
        lastResult_ = result;
        std::fflush(stdout);
    }

private:
    bool seen_[64] = {};
    CookingResult* lastResult_ = nullptr;
};

void BuildCookingHarnessScene(engine::Scene& scene) {
    using namespace ui;
    BuildMainScreenBars(scene, [](engine::ui::RectTransform& canvas) {
        Fill(canvas, "Stage").gameObject().AddComponent<engine::ui::Image>().color = Hex("#ffe7c2");
        TermLabel(canvas, "ScreenTitle", "UI/FooterTabKitchen", {Center, {0.f, 300.f}, {500.f, 110.f}}, 60, Hex("#5a3212"));
        auto& cook = MakeButton(canvas, "CookingButton", "UI/Common/Button_Green", "Cook", {Center, {0.f, 0.f}, {320.f, 130.f}}, 48);
        OnClickAsObservable(cook)
            .Subscribe([](engine::Unit) { RecipeSelectDialog::ShowDialog(ProductViewType::Default, {}); })
            .AddTo(cook);
    }, true);
    engine::GameObject& log = scene.CreateObject("CookingRoadLog");
    log.AddComponent<CookingRoadLog>();
    engine::Object::DontDestroyOnLoad(log);
}

}  // namespace

Harness CookingHarness() {
    return {"cooking", "the cooking road (list, detail, pan, result) over a stand-in kitchen",
            [] { engine::SceneManager::RegisterScene(kSceneName, BuildCookingHarnessScene); }, kSceneName};
}

}  // namespace popshop::harness
