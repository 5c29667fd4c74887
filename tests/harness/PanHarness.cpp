// Harness "pan": the Cooking scene's pan area under a stand-in for the mini-game's controller
// (without the explanation and the cooking result), calling it in the controller's order, with
// the game's own wiring of a play (PopcornPlay): a reset (pan picture, tuning, topping, colliders, a new
// window and new kernels), a touch to start, the heat handed to the kernels as their grow speed,
// the progress to the lids, the topping started at the first good heat and stopped at 70 %, and
// the grade shown 1.2 s after it is known. Space plays again; Left/Right pick the recipe and
// Return the pan for the next play. Each grade is printed ("pan harness: Perfect ..."), and so
// are the heat's band changes and every kernel that flies out, with their frames; the random
// draws start from the same seed every run, so a script's pictures come out the same.
#include <cstdio>
#include <string>
#include <vector>

#include "Harnesses.h"
#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/SpreadsheetDataManager.h"
#include "core/TransformExtensions.h"
#include "engine/base/Random.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "core/ProductData.h"
#include "kitchen/PanData.h"
#include "kitchen/PopcornPlay.h"
#include "kitchen/scenes/CookingScene.h"
#include "shell/scenes/ShellUi.h"

namespace popshop::harness {

namespace {

constexpr const char* kSceneName = "Harness/Pan";
constexpr float kResultDelay = 1.2f;
constexpr int kSeed = 20240601;

class PanHarnessController : public engine::Component {
public:
    PanArea area;
    engine::Handle<engine::ui::Text> statusText;
    engine::Handle<engine::ui::Text> infoText;
    engine::Handle<engine::GameObject> gradePanel;
    engine::Handle<engine::ui::Text> gradeText;

protected:
    void Start() override {
        engine::Random::InitState(kSeed);  // the same kernels and windows every run, for scripts
        auto& sheets = SpreadsheetDataManager::Instance();
        pans_ = sheets.GetBaseDataList<PanData>(Const::PanDataSheet);
        products_ = sheets.GetBaseDataList<ProductData>(Const::ProductDataSheet);
        for (std::size_t i = 0; i < pans_.size(); ++i)
            if (pans_[i]->id == GameDataManager::GameData().SelectedPanId) panIndex_ = i;

        area.thermalControl->Condition()
            .Subscribe([this](ThermalCondition condition) {
                area.cornManager->ChangeGrowSpeed(condition);
                if (state_.Value() == GameState::Playing)
                    std::printf("pan harness: %s at frame %d\n", ToString(condition).c_str(), engine::Time::frameCount());
            })
            .AddTo(*this);
        state_.AsObservable().Skip(1).Subscribe([this](GameState state) { OnState(state); }).AddTo(*this);
        area.cornManager->Progress()
            .Subscribe([this](float progress) { area.panColliderChanger->ChangeState(progress); })
            .AddTo(*this);
        ResetGame();
    }

    void Update() override {
        if (engine::Input::GetKeyDown(engine::KeyCode::Space)) {
            ResetGame();
            return;
        }
        if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow)) Pick(recipeIndex_, products_.size(), 1);
        if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow)) Pick(recipeIndex_, products_.size(), -1);
        if (engine::Input::GetKeyDown(engine::KeyCode::Return)) Pick(panIndex_, pans_.size(), 1);
        UpdateInfo();
    }

    void OnDestroy() override { play_.Dispose(); }

private:
    bool IsTutorial() const {
        return !HasFlag(GameDataManager::GameData().FinishedFlags, TutorialFlag::FirstPlay);
    }

    static void Pick(std::size_t& index, std::size_t count, int step) {
        if (count == 0) return;
        index = (index + (step > 0 ? 1 : count - 1)) % count;
    }

    void ResetGame() {
        if (pans_.empty() || products_.empty()) return;
        const PanData& pan = *pans_[panIndex_];
        const ProductData& product = *products_[recipeIndex_];
        TransformExtensions::DestroyAllChildrens(*area.panImageTarget);
        if (const engine::ObjectTemplate* picture = pan.GetPrefab())
            engine::Object::Instantiate(*picture, area.panImageTarget.get());
        area.thermalControl->SetPanData(pan);
        area.toppingView->SetToppingData(product);
        area.cornManager->SetTopping(area.toppingView->GetSprite());
        area.cornManager->SetCornsActive(true);
        area.panColliderChanger->Reset();
        area.toppingView->ResetTopping();
        gradePanel->SetActive(false);

        play_.Clear();
        PopcornPlay::Start(play_, state_, *area.cornManager, *area.thermalControl, *area.toppingView, kResultDelay,
                           [this](CornResult result) { ShowGrade(result); });
        std::printf("pan harness: %s in the %s, window %.2f-%.2f%s\n", product.Name().c_str(), pan.Name().c_str(),
                    area.thermalControl->coldValue(), area.thermalControl->hotValue(),
                    IsTutorial() ? " (tutorial)" : "");
        std::fflush(stdout);
    }

    void OnState(GameState state) {
        area.cornManager->GameState().SetValue(state);
        switch (state) {
            case GameState::TutorialBeforeGuide:
            case GameState::Guide:
                area.thermalControl->ResetMeter(IsTutorial());
                area.gauge->SetActive(false);
                area.cornManager->RespawnCorn();
                // Each kernel that flies out is told, so a script knows when to take its picture.
                for (Corn* corn : area.cornManager->Corns())
                    corn->Spilled()
                        .AsObservable()
                        .Skip(1)
                        .Subscribe([] { std::printf("pan harness: a kernel flew out at frame %d\n", engine::Time::frameCount()); })
                        .AddTo(play_);
                statusText->SetText("Touch the screen to start");
                return;
            case GameState::Playing:
                area.gauge->SetActive(true);
                area.thermalControl->StartMeter();
                statusText->SetText("Shake the pan to keep the heat yellow");
                return;
            case GameState::Result:
                area.thermalControl->StopMeter();
                statusText->SetText("Done!");
                return;
        }
    }

    void ShowGrade(CornResult result) {
        int popped = 0, burnt = 0, spilled = 0;
        for (Corn* corn : area.cornManager->Corns()) {
            if (!corn) continue;
            popped += corn->Condition().Value() == CornCondition::Simple;
            burnt += corn->Condition().Value() == CornCondition::Burnt;
            spilled += corn->Spilled().Value();
        }
        const char* colours[] = {"#3fb35a", "#ff9f1c", "#e94f37"};
        gradeText->SetText(ToString(result) + "!");
        gradeText->color = ui::Hex(colours[static_cast<int>(result)]);
        gradePanel->SetActive(true);
        statusText->SetText("Press Space to play again");
        std::printf("pan harness: %s (popped %d, burnt %d, spilled %d)\n", ToString(result).c_str(), popped, burnt,
                    spilled);
        std::fflush(stdout);
    }

    void UpdateInfo() {
        if (pans_.empty() || products_.empty()) return;
        int notRaw = 0, total = 0;
        for (Corn* corn : area.cornManager->Corns()) {
            ++total;
            notRaw += corn && corn->Condition().Value() != CornCondition::Seed;
        }
        infoText->SetText(products_[recipeIndex_]->Name() + " / " + pans_[panIndex_]->Name() + "   cooked " +
                          std::to_string(notRaw) + " of " + std::to_string(total) +
                          "\nLeft/Right recipe, Enter pan, Space play again");
    }

    engine::ReactiveProperty<GameState> state_{GameState::Guide};
    engine::CompositeDisposable play_;
    SpreadsheetDataManager::RowList<PanData> pans_;
    SpreadsheetDataManager::RowList<ProductData> products_;
    std::size_t panIndex_ = 0;
    std::size_t recipeIndex_ = 0;
};

void BuildPanHarnessScene(engine::Scene& scene) {
    using namespace ui;
    PanArea area = BuildPanArea(scene);
    auto& canvas = *area.canvas;
    // Above the publisher's banner along the bottom edge.
    auto& panel = Picture(canvas, "StatusPanel", "UI/Common/Panel", {Bottom, {0.f, 100.f}, {700.f, 210.f}});
    panel.raycastTarget = false;
    auto& status = Label(panel.transform(), "Status", "", {Top, {0.f, -14.f}, {660.f, 90.f}}, 34, Hex("#5a3212"));
    auto& info = Label(panel.transform(), "Info", "", {Bottom, {0.f, 16.f}, {660.f, 90.f}}, 26, Hex("#7a5232"));
    auto& grade = Picture(canvas, "GradePanel", "UI/Common/Panel", {Center, {0.f, 160.f}, {460.f, 150.f}});
    grade.raycastTarget = false;
    auto& gradeText = Label(grade.transform(), "Grade", "", {Center, {0.f, 4.f}, {440.f, 130.f}}, 80, Hex("#3fb35a"));
    status.raycastTarget = info.raycastTarget = gradeText.raycastTarget = false;
    grade.gameObject().SetActive(false);

    auto& controller = scene.CreateObject("PanHarness").AddComponent<PanHarnessController>();
    controller.area = area;
    controller.statusText = &status;
    controller.infoText = &info;
    controller.gradePanel = &grade.gameObject();
    controller.gradeText = &gradeText;
}

}  // namespace

Harness PanHarness() {
    return {"pan", "the pan mini-game's pan area under a stand-in controller",
            [] { engine::SceneManager::RegisterScene(kSceneName, BuildPanHarnessScene); }, kSceneName};
}

}  // namespace popshop::harness
