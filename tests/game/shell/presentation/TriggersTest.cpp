// Sound and vibration triggers: delayed and repeated effects, timeline clips, animation-event
// hooks, button, toggle and slider receivers, state notices and the animation button.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "shell/presentation/AnimationButton.h"
#include "shell/presentation/AnimationEventReceiver.h"
#include "shell/presentation/ButtonEventReceiver.h"
#include "shell/presentation/PlaySE.h"
#include "shell/presentation/PlaySEPlayableAsset.h"
#include "shell/presentation/SMBEventReceiver.h"
#include "shell/presentation/SliderEventReceiver.h"
#include "shell/presentation/ToggleEventReceiver.h"
#include "tests/game/shell/presentation/PresentationTestSupport.h"

namespace popshop {
namespace {

// Drives the sound and vibration triggers the way the game would, by stepping time, playing a
// timeline, sending animation events and operating widgets, then reads what reached the managers
// made in SetUp. The results are seen through the fixture: counts of effects, voices and
// vibrations, and the list of requested clip paths, whose last entry is the newest. Effects that
// have started stay in the count during these tests, so the expected numbers add up within a test.
// Objects are put together inside Built, so that their fields are filled before the components
// wake.
class Triggers : public testing::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        MakeManagers();
    }
    // The info is added inside Built because the component starts its effects when it is enabled;
    // an entry added later would miss that start. The reference stays valid after the lambda, as
    // the scene owns the object.
    PlaySE& MakePlaySE(SEInfo info) {
        PlaySE* play = nullptr;
        testing::Built([&] {
            auto& object = engine::GameObject::Create("Sounds");
            play = &object.AddComponent<PlaySE>();
            play->seInfoArray.push_back(std::move(info));
        });
        return *play;
    }
};

TEST_F(Triggers, ADelayedEffectPlaysOnceAfterItsDelayAndDisablingCancelsIt) {
    // The values are the delay, the repeat time, the interval, the effect's name and the copy
    // limit. The steps below stop at 0.45 s and then at 0.55 s, on either side of the 0.5 s delay.
    auto& play = MakePlaySE({0.5f, 0.f, 0.f, "se_ButtonTap", 0});
    rt.StepSeconds(0.45f);
    EXPECT_EQ(EffectsPlaying(), 0);
    rt.StepSeconds(0.1f);
    EXPECT_EQ(EffectsPlaying(), 1);
    EXPECT_EQ(requested.back(), "Sounds/SE/se_ButtonTap");

    play.gameObject().SetActive(false);
    play.gameObject().SetActive(true);  // starts anew
    rt.StepSeconds(0.2f);
    play.gameObject().SetActive(false);  // cancelled before its time
    // Runs well past the moment the second start would have played, so the count of 1 is the first
    // effect alone.
    rt.StepSeconds(1.f);
    EXPECT_EQ(EffectsPlaying(), 1);
}

TEST_F(Triggers, ARepeatedEffectPlaysEveryIntervalUntilItsTimeAndTheCopyLimitHolds) {
    MakePlaySE({0.f, 1.f, 0.25f, "se_harvest", 0});
    // 2 s is twice the repeat time, so a repeat that failed to stop would show as more than four.
    // The first play comes after one interval, not at 0 s: 1 / 0.25 gives four.
    rt.StepSeconds(2.f, 0.05f);
    EXPECT_EQ(EffectsPlaying(), 4);  // at 0.25, 0.5, 0.75 and 1 s

    auto& limited = MakePlaySE({0.f, 1.f, 0.25f, "se_corn_pop", 1});
    rt.StepSeconds(2.f, 0.05f);
    int pops = 0;
    // Counted by name, since the harvest effects from above may still be among the sources.
    for (const auto& playing : sound->SESources()) pops += playing.Name() == "se_corn_pop";
    EXPECT_EQ(pops, 1);  // the one copy restarted each time
    (void)limited;
}

TEST_F(Triggers, ATimelineClipPlaysItsEffectWhenItStartsOnly) {
    auto asset = std::make_shared<PlaySEPlayableAsset>();
    asset->playSEFilename = "se_result_success";
    auto timeline = std::make_shared<engine::TimelineAsset>();
    // The clip starts at 0.5 s. The first check comes at 0.4 s and the second at 1.9 s, past the
    // clip's end, so a single effect shows that neither its later frames nor its end play it
    // again.
    timeline->AddTrack("SE").AddClip(0.5, 1.0, asset);
    auto& director = engine::GameObject::Create("Timeline").AddComponent<engine::PlayableDirector>();
    director.SetPlayableAsset(timeline);
    director.Play();
    rt.StepSeconds(0.4f);
    EXPECT_EQ(EffectsPlaying(), 0);
    rt.StepSeconds(1.5f);
    EXPECT_EQ(EffectsPlaying(), 1);
    EXPECT_EQ(requested.back(), "Sounds/SE/se_result_success");
}

TEST_F(Triggers, AnimationEventHooksPlayChooseAndRaise) {
    AnimationEventReceiver* receiver = nullptr;
    engine::Animator* animator = nullptr;
    testing::Built([&] {
        auto& root = engine::GameObject::Create("Root");
        // The parent is there for the error text checked below, which must begin with the object's
        // path, Root/Brother.
        auto& object = engine::GameObject::Create("Brother", &root.transform());
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddParameter("RandomInt", engine::AnimatorControllerParameterType::Int);
        controller->AddLayer("Base Layer").AddState("Idle");
        animator = &object.AddComponent<engine::Animator>();
        animator->SetController(controller);
        receiver = &object.AddComponent<AnimationEventReceiver>();
        // Two groups for effects: index 0 holds one name, index 1 holds two. The event's integer
        // chooses the group and chance chooses the name within it, so index 1 may give either of
        // two clips.
        receiver->randomPlaySEFilenames = {{{"se_harvest"}}, {{"se_corn_pop", "se_coin_get"}}};
        receiver->randomPlayVoiceFilenames = {{{"voice_brother_yay"}}};
        receiver->randomIntMin = 0;
        receiver->randomIntMax = 3;
    });
    receiver->ReceiveAnimationEvent({0.f, "OnPlayRandomSE", "", 1, 0.f});
    EXPECT_TRUE(requested.back() == "Sounds/SE/se_corn_pop" || requested.back() == "Sounds/SE/se_coin_get");
    const int before = EffectsPlaying();
    // An index just past the last group is ignored, while a negative one throws.
    receiver->OnPlayRandomSE(2);  // two groups: nothing
    EXPECT_EQ(EffectsPlaying(), before);
    EXPECT_THROW(receiver->OnPlayRandomSE(-1), std::out_of_range);
    receiver->ReceiveAnimationEvent({0.f, "OnPlayRandomVoice", "", 0, 0.f});
    EXPECT_EQ(requested.back(), "Sounds/VOICE/voice_brother_yay");
    receiver->ReceiveAnimationEvent({0.f, "OnPlaySEVolume", "se_harvest", 0, 0.5f});
    // The event's string names the clip and its float becomes the volume of the newest source,
    // which is last in the list.
    EXPECT_FLOAT_EQ(sound->SESources().back().UniqueVolume(), 0.5f);

    std::set<int> drawn;
    // The upper bound is exclusive: 0 and 3 give 0, 1 or 2. With 200 draws it is extremely
    // unlikely that one of the three never turns up, so comparing the whole set is stable.
    for (int i = 0; i < 200; ++i) {
        receiver->OnRandomInt();
        drawn.insert(animator->GetInteger("RandomInt"));
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));

    receiver->ReceiveAnimationEvent({0.f, "OnPlayVibrationOnce", "", 0, 0.f});
    // A triple vibration counts as one request, which makes two together with the event before it.
    receiver->OnPlayVibrationTriple();
    EXPECT_EQ(Vibrations(), 2);

    int raised = 0;
    receiver->eventArray.resize(2);
    receiver->eventArray[1].AddListener([&] { ++raised; });
    receiver->ReceiveAnimationEvent({0.f, "OnEventArray", "", 1, 0.f});
    EXPECT_EQ(raised, 1);
    // With two events, index 2 throws here, unlike the random effect groups, where the index equal
    // to the size does nothing.
    EXPECT_THROW(receiver->OnEventArray(2), std::out_of_range);

    // at() on an empty vector throws std::out_of_range, which is a logic_error and not a
    // runtime_error. The catch below is therefore reached only if the receiver turns it into a
    // runtime_error, with the object's path in front.
    receiver->onEvent1.AddListener([] { (void)std::vector<int>{}.at(3); });
    try {
        receiver->OnEvent1();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        // rfind with position 0 can match only at the start, so this is a "begins with" check.
        EXPECT_EQ(std::string(e.what()).rfind("Root/Brother ", 0), 0u) << e.what();
    }
    // An exception of another kind is not converted and reaches the caller as a logic_error.
    receiver->onEvent2.AddListener([] { throw std::logic_error("other"); });
    EXPECT_THROW(receiver->OnEvent2(), std::logic_error);

    receiver->DisableObject();
    EXPECT_FALSE(receiver->gameObject().activeSelf());
}

TEST_F(Triggers, AButtonPlaysAllItsSoundsAndVibratesOnEachClick) {
    engine::ui::Button* button = nullptr;
    testing::Built([&] {
        auto& object = engine::GameObject::Create("Button");
        button = &object.AddComponent<engine::ui::Button>();
        auto& receiver = object.AddComponent<ButtonEventReceiver>();
        // Lists of one name make the random choice certain, so the counts are exact.
        receiver.randomPlaySEFilenames = {"se_corn_pop"};
        receiver.randomPlayVoiceFilenames = {"voice_brother_yay"};
        receiver.onClickPlaySEFilename = "se_ButtonTap";
        receiver.vibrationType = VibrationType::Once;
    });
    button->Press();
    // One effect from the random list and one from the fixed click name; the voice is counted
    // apart. The second press adds two more, giving 4.
    EXPECT_EQ(EffectsPlaying(), 2);
    EXPECT_EQ(VoicesPlaying(), 1);
    EXPECT_EQ(Vibrations(), 1);
    button->Press();
    EXPECT_EQ(EffectsPlaying(), 4);
    EXPECT_EQ(Vibrations(), 2);
}

TEST_F(Triggers, AToggleSoundsOnlyWhenTurnedOnAndVibratesEvenWithoutAFileName) {
    engine::ui::Toggle* toggle = nullptr;
    testing::Built([&] {
        auto& object = engine::GameObject::Create("Toggle");
        toggle = &object.AddComponent<engine::ui::Toggle>();
        // The file name is left unset on purpose: the vibration must not depend on a sound being
        // found.
        object.AddComponent<ToggleEventReceiver>().vibrationType = VibrationType::OnceWeak;
    });
    toggle->SetIsOn(true);
    EXPECT_EQ(Vibrations(), 1);
    EXPECT_EQ(EffectsPlaying(), 0);  // the bare folder has no clip
    toggle->SetIsOn(false);
    EXPECT_EQ(Vibrations(), 1);
}

TEST_F(Triggers, ASliderSoundsOnEveryChange) {
    engine::ui::Slider* slider = nullptr;
    testing::Built([&] {
        auto& object = engine::GameObject::Create("Slider");
        slider = &object.AddComponent<engine::ui::Slider>();
        object.AddComponent<SliderEventReceiver>().onClickPlaySEFilename = "se_cooking_switch";
    });
    for (float v : {0.1f, 0.2f, 0.3f}) slider->SetValue(v);
    EXPECT_EQ(EffectsPlaying(), 3);
}

TEST_F(Triggers, StateNoticesRaiseTheirEventsAndTheAnimationButtonTriggersOnLaterEnables) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("Active", engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    // The behaviour sits on Idle, so its exit notice tells that Idle was left. Pop is named as the
    // target before it is added below.
    layer.AddState("Idle").AddBehaviour<SMBEventReceiver>().AddTransition("Pop").AddCondition(
        engine::AnimatorConditionMode::If, "Active");
    layer.AddState("Pop");
    engine::Animator* animator = nullptr;
    testing::Built([&] {
        auto& object = engine::GameObject::Create("Button");
        animator = &object.AddComponent<engine::Animator>();
        animator->SetController(controller);
        object.AddComponent<MyGame::Scripts::AnimationButton>();
    });
    auto* notices = animator->GetBehaviour<SMBEventReceiver>();
    ASSERT_NE(notices, nullptr);
    int entered = 0, updated = 0, exited = 0;
    notices->onStateEnter.AddListener([&] { ++entered; });
    notices->onStateUpdate.AddListener([&] { ++updated; });
    notices->onStateExit.AddListener([&] { ++exited; });
    rt.StepFrames(3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));  // the first enable: no trigger
    EXPECT_GT(updated, 0);
    // Switching off and on is the second enable, the one that sets the Active trigger; two frames
    // then carry the animator from Idle to Pop.
    animator->gameObject().SetActive(false);
    animator->gameObject().SetActive(true);
    rt.StepFrames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Pop"));
    // The exit count is exact because Idle is left once, for Pop. Entries are only checked to have
    // happened.
    EXPECT_EQ(exited, 1);
    EXPECT_GE(entered, 1);
}

}  // namespace
}  // namespace popshop
