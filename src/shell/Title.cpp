// The title's music, prompt, tap and walkers.
#include "shell/Title.h"

#include "core/BehaviourExtensions.h"
#include "engine/input/Input.h"
#include "engine/rx/FrameStreams.h"
#include "engine/rx/OwnerStreams.h"
#include "services/QuenlorAnalyticsManager.h"
#include "shell/SoundManager.h"
#include "shell/TransitionManager.h"

namespace popshop {

// Runs the title screen on timers. Start requests the music one frame later, hides the prompt and
// launches Prompt, which shows it again and later begins listening for the pointer. The first
// change leads to OnTap, which reports the start and loads the main scene after a short delay.
void Title::Start() {
    QuenlorAnalyticsManager::AppFunShow("MainPage", "");
    BehaviourExtensions::CallWaitForOneFrame(*this, [] { SoundManager::Instance().PlayBGM("bgm_Main", 1.f, true); });
    if (auto* prompt = startObject.get()) prompt->SetActive(false);
    StartCoroutine(Prompt());
    if (SetAllItem) SetAllItem(*this);

    walkerTimer_.AddTo(*this);
    customerInterval.Subscribe([this](float period) {
        // Setting the serial disposable disposes the previous timer, so a changed interval
        // replaces the old rhythm instead of adding a second one.
        walkerTimer_.Set(engine::rx::Interval(period).Subscribe([this](std::int64_t) {
            if (SpawnWalker) SpawnWalker(*this);
        }));
    }).AddTo(*this);
}

engine::Routine Title::Prompt() {
    co_await engine::WaitForSeconds(PromptDelaySeconds);
    if (auto* prompt = startObject.get()) prompt->SetActive(true);
    co_await engine::WaitForSeconds(TapDelaySeconds);
    // The first change of the pointer: a press, or the release of a finger already down.
    engine::rx::ObserveEveryValueChanged([] { return engine::Input::GetMouseButton(0); })
        .Skip(1)
        .Take(1)
        .Subscribe([this](bool) { OnTap(); })
        .AddTo(*this);
}

void Title::OnTap() {
    if (tapped_) return;
    // Set before anything else, so a repeated call cannot report or load twice.
    tapped_ = true;
    SoundManager::Instance().PlaySE("se_ButtonTap", 0, 1.f, 1.f);
    QuenlorAnalyticsManager::DesignEvent("Basic", "Click", "Start");
    QuenlorAnalyticsManager::AppOperation("PlayGame", "MainPage", "enter", "", "");
    BehaviourExtensions::CallWaitForSeconds(*this, LeaveSeconds,
                                            [] { TransitionManager::Instance().LoadScene(GameScenes::Main); });
}

}  // namespace popshop
