// The settings and how-to-play dialogs: sliders that switch channels off at 0, the trial
// vibration, saving on close, the throttled how-to-play button, the page carousel, and the
// in-scene panel closer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/TobrinStorageManager.h"
#include "engine/core/Application.h"
#include "engine/platform/RecordingHostServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "shell/DialogCloser.h"
#include "shell/HowToPlayWindow.h"
#include "shell/SettingDialog.h"
#include "shell/SoundManager.h"
#include "shell/VibrationManager.h"
#include "tests/game/StoreFixture.h"
#include "tests/game/shell/ShellTestSupport.h"

namespace popshop {
namespace {

using engine::HostCall;

// Creates a child object with one component and returns the component. T cannot be deduced from
// the arguments, so callers name it.
template <class T>
T& Control(const char* name, engine::Transform& parent) {
    return engine::GameObject::Create(name, &parent).AddComponent<T>();
}

// The settings dialog with its controls wired by hand. As the builder runs anew on each load, the
// pointers refer to the latest dialog, while triggers collects across loads.
struct SettingsScene {
    SettingDialog* dialog = nullptr;
    engine::ui::Button *close = nullptr, *howToPlay = nullptr;
    engine::ui::Slider *bgm = nullptr, *se = nullptr;
    engine::ui::Toggle* vibration = nullptr;
    engine::GameObject *bgmIcon = nullptr, *seIcon = nullptr, *vibeIcon = nullptr;
    std::vector<std::string> triggers;

    void Register() {
        engine::SceneManager::RegisterScene("SettingsDialog", [this](engine::Scene& scene) {
            auto& root = scene.CreateObject("SettingsDialog").transform();
            auto& window = engine::GameObject::Create("Window", &root).transform();
            dialog = &window.gameObject().AddComponent<SettingDialog>();
            close = &Control<engine::ui::Button>("Close", window);
            howToPlay = &Control<engine::ui::Button>("HowToPlay", window);
            bgm = &Control<engine::ui::Slider>("MusicSlider", window);
            se = &Control<engine::ui::Slider>("EffectSlider", window);
            vibration = &Control<engine::ui::Toggle>("VibrationToggle", window);
            bgmIcon = &engine::GameObject::Create("MusicOn", &window);
            seIcon = &engine::GameObject::Create("EffectOn", &window);
            vibeIcon = &engine::GameObject::Create("VibrationOn", &window);
            dialog->backgroundAnimator = [this](const std::string& t) { triggers.push_back(t); };
            dialog->closeButton = close;
            dialog->howToPlayButton = howToPlay;
            dialog->bgmVolumeSlider = bgm;
            dialog->seVolumeSlider = se;
            dialog->vibrationalToggle = vibration;
            dialog->bgmSoundOnIcon = bgmIcon;
            dialog->seSoundOnIcon = seIcon;
            dialog->vibeOnIcon = vibeIcon;
        });
    }
};

// Each test can play several runs of the game: Start begins one, rt.reset() ends it, and Restart
// between them leaves only what was saved. Scene registration happens once in SetUp and has to
// outlast a run, since Start does not repeat it.
class SettingsDialogs : public testing::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        previousHost = engine::UseHost(host);
        testing::RegisterEmptyScenes();
        scene.Register();
        Start();
    }
    void TearDown() override {
        SoundManager::UseClipLoader({});
        engine::UseHost(previousHost);
        StoreFixture::TearDown();
    }
    // A run of the game: the managers on the persistent object, the kitchen screen shown.
    void Start() {
        // End an earlier run with rt.reset() before calling Start again. The assignment alone
        // would build the new runtime while the old one was still alive.
        rt = std::make_unique<testing::StreamRuntime>();
        SoundManager::UseClipLoader([](std::string_view path) {
            return std::make_shared<engine::AudioClip>(engine::AudioClip::NameFromPath(path), 100, 1,
                                                       std::vector<std::int16_t>(1000));
        });
        transitions = &testing::MakeTransitionManager();
        sound = &transitions->gameObject().AddComponent<SoundManager>();
        vibration = &transitions->gameObject().AddComponent<VibrationManager>();
        engine::SceneManager::LoadScene("Main");
        rt->StepFrame();
        // Music has to be playing so that the slider tests have a source whose mute and volume
        // they can read.
        sound->PlayBGM("bgm_Main", 1.f, true);
    }
    void OpenSettings() {
        // The dialog is loaded on top of Main, and two frames let it finish loading and fill its
        // controls from the managers.
        transitions->LoadSceneAdditive(GameScenes::SettingsDialog);
        rt->StepFrames(2);
    }
    std::shared_ptr<engine::RecordingHostServices> host = std::make_shared<engine::RecordingHostServices>();
    std::shared_ptr<engine::HostServices> previousHost;
    std::unique_ptr<testing::StreamRuntime> rt;
    SettingsScene scene;
    TransitionManager* transitions = nullptr;
    SoundManager* sound = nullptr;
    VibrationManager* vibration = nullptr;
};

TEST_F(SettingsDialogs, TheMusicSliderAtZeroSwitchesMusicOffAndUpAgainOn) {
    OpenSettings();
    EXPECT_FLOAT_EQ(scene.bgm->value(), 1.f);
    // Fetched once and kept: the slider must mute and unmute the source that is playing, not start
    // another.
    auto* music = sound->BgmSource();
    scene.bgm->SetValue(0.f);
    EXPECT_FALSE(sound->IsEnabled(SoundType::BGM));
    EXPECT_FALSE(scene.bgmIcon->activeSelf());
    EXPECT_TRUE(music->mute());
    // Moving off 0 switches the channel back on without a separate step, and the new value reaches
    // the playing source at once.
    scene.bgm->SetValue(0.4f);
    EXPECT_TRUE(sound->IsEnabled(SoundType::BGM));
    EXPECT_TRUE(scene.bgmIcon->activeSelf());
    EXPECT_FALSE(music->mute());
    EXPECT_FLOAT_EQ(music->volume(), 0.4f);
    scene.se->SetValue(0.25f);
    EXPECT_FLOAT_EQ(sound->GetVolume(SoundType::SE), 0.25f);
    EXPECT_TRUE(scene.seIcon->activeSelf());
}

TEST_F(SettingsDialogs, OpeningWithVibrationOnVibratesOnceAndClosingSavesWhatIsShown) {
    OpenSettings();
    // Comparing the whole list shows that there is one trial vibration and nothing else, although
    // opening also sets the toggle to on.
    EXPECT_EQ(host->calls, std::vector<HostCall>{HostCall::Effect(engine::HapticEffect::Click)});
    EXPECT_TRUE(scene.vibration->isOn());
    scene.bgm->SetValue(0.3f);
    scene.se->SetValue(0.f);
    // The icon follows the toggle at once, while the manager keeps its old setting until the
    // dialog closes. The volumes, in contrast, act while the slider moves.
    scene.vibration->SetIsOn(false);
    EXPECT_FALSE(scene.vibeIcon->activeSelf());
    EXPECT_TRUE(vibration->IsEnable());  // taken only when the dialog closes
    scene.close->Press();
    // A second press while the dialog is closing must be ignored, so only one trigger is recorded.
    scene.close->Press();
    EXPECT_EQ(scene.triggers, std::vector<std::string>{"CloseTrigger"});
    EXPECT_FALSE(vibration->IsEnable());
    // The settings were taken over on the press itself; this time is for the closing delay and the
    // unloading of the scene.
    rt->StepSeconds(0.3f);
    rt->StepFrames(2);
    EXPECT_FALSE(transitions->Exists(GameScenes::SettingsDialog));

    // The next run starts with what was saved; a saved volume of 0 keeps effects silent.
    rt.reset();
    Restart();
    // Drops the calls of the first run, so the check after reopening sees only the second one.
    // With vibration saved as off, opening the dialog must not vibrate.
    host->calls.clear();
    Start();
    EXPECT_FLOAT_EQ(sound->GetVolume(SoundType::BGM), 0.3f);
    EXPECT_FLOAT_EQ(sound->GetVolume(SoundType::SE), 0.f);
    EXPECT_FALSE(vibration->IsEnable());
    OpenSettings();
    EXPECT_TRUE(host->calls.empty());
    EXPECT_FLOAT_EQ(scene.bgm->value(), 0.3f);
    EXPECT_FALSE(scene.vibration->isOn());
}

TEST_F(SettingsDialogs, LeavingWithoutClosingSavesNothing) {
    struct Case {
        const char* what;
        // Leaves the dialog by some way other than its close button. The functions use the
        // fixture's current runtime, which the loop replaces after each case.
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"another screen", [this] {
             transitions->LoadScene(GameScenes::CornField);
             rt->StepFrames(2);
             EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "CornField");
         }},
        {"quitting the game", [this] {
             engine::Application::Quit();
             rt->StepFrame();
             // Quitting is played through to the end: the request, a frame for it to be noticed,
             // and then the quit notification, at which a component could still try to save.
             rt->NotifyQuit();
         }},
    };
    for (const auto& c : cases) {
        OpenSettings();
        ASSERT_NE(scene.dialog, nullptr);
        scene.bgm->SetValue(0.2f);
        scene.vibration->SetIsOn(false);
        c.leave();
        // Destroying the runtime takes the open dialog with it, and that must not save either. The
        // store is checked after this for that reason.
        rt.reset();  // the run ends
        EXPECT_FALSE(TobrinStorageManager::Exists(TobrinStorageFilename::Settings_Data, "VolumeBGM")) << c.what;
        EXPECT_FALSE(TobrinStorageManager::Exists(TobrinStorageFilename::Settings_Data, "Vibration")) << c.what;
        // A fresh run confirms it from the player's side: the volume of 0.2 and the switched-off
        // vibration are forgotten and the defaults are back. It also gives the next case a clean
        // start.
        Restart();
        Start();
        EXPECT_FLOAT_EQ(sound->GetVolume(SoundType::BGM), 1.f) << c.what;
        EXPECT_TRUE(vibration->IsEnable()) << c.what;
    }
}

TEST_F(SettingsDialogs, TwoHowToPlayClicksWithinAThirdOfASecondOpenOneWindow) {
    OpenSettings();
    scene.howToPlay->Press();
    rt->StepSeconds(0.2f);
    // Comes 0.2 s after the first click, inside the throttle, and is dropped rather than queued.
    scene.howToPlay->Press();
    rt->StepFrames(2);
    EXPECT_EQ(transitions->loadedSceneList().size(), 2u);  // settings and one how-to-play
    rt->StepSeconds(0.2f);
    // Now more than 0.4 s after the click that counted, so this one opens another window. Nothing
    // else prevents a second how-to-play scene from being loaded beside the first.
    scene.howToPlay->Press();
    rt->StepFrames(2);
    EXPECT_EQ(transitions->loadedSceneList().size(), 3u);
}

TEST(HowToPlayPages, TurnWrapsBothWaysAndNoPagesStayPut) {
    struct Case {
        int index, step, pages, want;
    };
    for (auto [index, step, pages, want] :
         {Case{2, 1, 3, 0}, Case{0, -1, 3, 2}, Case{1, 1, 3, 2}, Case{0, 1, 1, 0}, Case{0, 1, 0, 0}, Case{0, -1, 0, 0}})
        EXPECT_EQ(HowToPlayWindow::Turn(index, step, pages), want) << index << step << pages;
}

TEST(HowToPlayPages, ClicksShowExactlyTheNewPageAndAnEmptyCarouselIgnoresThem) {
    engine::TestRuntime rt;
    auto& root = engine::GameObject::Create("HowToPlay").transform();
    auto& window = engine::GameObject::Create("Window", &root).AddComponent<HowToPlayWindow>();
    auto& next = Control<engine::ui::Button>("Next", window.transform());
    auto& prev = Control<engine::ui::Button>("Prev", window.transform());
    window.nextButton = next;
    window.prevButton = prev;
    std::vector<engine::GameObject*> pages;
    for (const char* name : {"Page1", "Page2", "Page3"}) {
        pages.push_back(&engine::GameObject::Create(name, &window.transform()));
        // The order in which pages are added is the order in which the buttons go through them.
        window.explainObjects.push_back(pages.back());
    }
    rt.StepFrame();
    // Reads the active flag of every page, so each check also catches an old page left visible
    // beside the new one.
    auto shown = [&] {
        std::vector<bool> active;
        for (auto* p : pages) active.push_back(p->activeSelf());
        return active;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));  // as the scene leaves them
    // The index starts at 0 although all pages are showing, so going back wraps to the third page.
    // The first click is also what hides the others.
    prev.Press();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    next.Press();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));

    // This window has neither pages nor a previous button, so it also shows that an unset button
    // is tolerated when the window starts.
    auto& empty = engine::GameObject::Create("Empty", &root).AddComponent<HowToPlayWindow>();
    auto& emptyNext = Control<engine::ui::Button>("Next", empty.transform());
    empty.nextButton = emptyNext;
    rt.StepFrame();
    EXPECT_NO_THROW(emptyNext.Press());
    EXPECT_EQ(empty.PageIndex(), 0);
}

TEST(DialogCloserPanel, ClosesOnItsFirstClickAndWorksAgainWhenShownAgain) {
    engine::TestRuntime rt;
    // The closer sits on the content, but it is the parent panel that gets switched off. The two
    // are separate so that the test can tell which one was hidden.
    auto& panel = engine::GameObject::Create("Panel");
    auto& content = engine::GameObject::Create("Content", &panel.transform());
    auto& button = Control<engine::ui::Button>("Close", content.transform());
    int fades = 0;
    auto& closer = content.AddComponent<DialogCloser>();
    closer.closeButton = button;
    closer.backgroundAnimator = [&](const std::string&) { ++fades; };
    content.SetActive(false);  // wired after creation, as a scene would have it
    content.SetActive(true);
    rt.StepFrame();
    // The second round repeats the first on the same objects, which shows that closing leaves no
    // state behind that would block the next click.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        button.Press();
        button.Press();
        // Two presses add one fade, so the running total equals the round number.
        EXPECT_EQ(fades, round);
        EXPECT_EQ(content.transform().localScale(), engine::Vector3::zero());
        // Just past the quarter second for which the panel stays active after the click, with its
        // content already scaled to zero.
        rt.StepSeconds(0.26f);
        EXPECT_FALSE(panel.activeSelf());
        panel.SetActive(true);
        rt.StepFrame();
        // Showing the panel again must restore the scale, or the content would stay invisible
        // after its first closing.
        EXPECT_EQ(content.transform().localScale(), engine::Vector3::one());
    }
}

}  // namespace
}  // namespace popshop
