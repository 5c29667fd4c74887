// Animator state machines: triggers and conditions, exit times, Play with a normalised time,
// state info and hashes, speed, clip poses on children, animation events and state behaviours.
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationTargets.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// Hears animation events on the animator's object.
class Receiver : public Component, public AnimationEventListener {
public:
    // One line per event received, in call order, so a test can compare the whole sequence at
    // once.
    Lines heard;
    void Awake() override {
        RegisterAnimationEvent("OnPlaySE", [this](const AnimationEvent& e) { heard.push_back("se " + e.stringParameter); });
        // The integer argument goes into the line too: string "se_ring" with integer 2 is heard as
        // "se se_ring x2".
        RegisterAnimationEvent("OnPlaySEMaxCount", [this](const AnimationEvent& e) {
            heard.push_back("se " + e.stringParameter + " x" + std::to_string(e.intParameter));
        });
        // Switches the object off from inside the animator's own event pass, which lets a test see
        // what happens to the events still due in that frame.
        RegisterAnimationEvent("DisableObject", [this](const AnimationEvent&) { gameObject().SetActive(false); });
    }
};

// Target for colour and sprite curves. The colour has a getter as well as a setter because a clip
// may key a single channel: the other channels have to come from the current colour, or fading
// alpha would overwrite red, green and blue.
class Tint : public Component, public AnimatedColorTarget, public AnimatedSpriteTarget {
public:
    Color color = Color::white();
    std::string sprite;
    Color GetAnimatedColor() const override { return color; }
    void SetAnimatedColor(Color c) override { color = c; }
    void SetAnimatedSprite(const std::string& path) override { sprite = path; }
};

// Writes each state callback as a line into a list owned by the test, which must outlive the
// animators. Several instances may share that list, so their lines show the order between
// animators, while count belongs to one instance.
class Journal : public StateMachineBehaviour {
public:
    explicit Journal(Lines* lines) : lines_(lines) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override { Note("enter", s); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& s, int) override { Note("update", s); }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override { Note("exit", s); }
    int count = 0;

private:
    void Note(const char* what, const AnimatorStateInfo& s) {
        ++count;
        // Any state other than Wait is written as PutOut, so this behaviour suits just the two
        // states that MachineController gives it.
        lines_->push_back(std::string(what) + (s.IsName("Wait") ? " Wait" : " PutOut"));
    }
    Lines* lines_;
};

// The harvester machine: waits looping, puts out on a trigger, goes back at the clip's end.
std::shared_ptr<AnimatorController> MachineController(Lines* behaviourLines = nullptr) {
    // The waiting clip lasts 1 s, so in Wait the normalised time equals the seconds played.
    auto wait = std::make_shared<AnimationClip>("machine_wait");
    wait->SetCurve("", AnimatedProperty::LocalScaleY, AnimationCurve::Linear(0.f, 1.f, 1.f, 1.2f));
    wait->SetLooping(true);
    // The clip lasts 0.5 s, so a 0.1 s frame at speed 1 adds 0.2 of normalised time; its event at
    // 0.25 s sits at the halfway point.
    auto putOut = std::make_shared<AnimationClip>("machine_putout");
    putOut->SetCurve("Nozzle", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0.f, 0.f, 0.5f, 2.f));
    putOut->AddEvent({0.25f, "OnPlaySE", "se_putout"});

    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("PutOut", AnimatorControllerParameterType::Trigger);
    c->AddParameter("Full", AnimatorControllerParameterType::Bool);
    c->AddParameter("Count", AnimatorControllerParameterType::Int);
    c->AddParameter("Heat", AnimatorControllerParameterType::Float);
    auto& layer = c->AddLayer("Base Layer");
    // The first state added is the one the layer starts in. The reference is used again after the
    // second AddState, so adding a state must leave earlier ones where they are.
    auto& waitState = layer.AddState("Wait", wait);
    auto& putState = layer.AddState("PutOut", putOut);
    // The trigger and the target state share the name PutOut but are separate things: the first
    // argument picks the state, the condition reads the parameter.
    waitState.AddTransition("PutOut").AddCondition(AnimatorConditionMode::If, "PutOut");
    // The exit time is normalised: 1 means the end of the 0.5 s clip. There is no condition, so
    // the end of the clip alone brings the machine back.
    putState.AddTransition("Wait").SetExitTime(1.f);
    if (behaviourLines) {
        waitState.AddBehaviour<Journal>(behaviourLines);
        putState.AddBehaviour<Journal>(behaviourLines);
    }
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    // Builds the object that the clips address: curves with an empty path move the machine itself,
    // "Nozzle" its child. Each call points receiver at the newest machine, so a test with two
    // machines must use the first one's receiver before building the second.
    Animator& Machine(AnimatorControllerPtr controller) {
        GameObject& machine = GameObject::Create("machine");
        GameObject::Create("Nozzle", &machine.transform());
        receiver = &machine.AddComponent<Receiver>();
        Animator& animator = machine.AddComponent<Animator>();
        animator.SetController(std::move(controller));
        return animator;
    }
    static bool In(const Animator& a, const char* state) { return a.GetCurrentAnimatorStateInfo(0).IsName(state); }

    TestRuntime rt;
    // Not owned; it belongs to the machine built last and is null until Machine has run.
    Receiver* receiver = nullptr;
};

TEST_F(AnimatorTest, ATriggerMovesToItsStateOnceAndTheExitTimeBringsItBack) {
    Animator& a = Machine(MachineController());
    rt.StepFrame(0.1f);
    EXPECT_TRUE(In(a, "Wait"));
    a.SetTrigger("PutOut");
    a.SetTrigger("PutOut");  // twice in one frame is still one trigger
    rt.StepFrame(0.1f);
    EXPECT_TRUE(In(a, "PutOut"));
    EXPECT_FALSE(a.GetBool("PutOut"));  // consumed
    // The frame that takes the transition leaves PutOut at time 0, so four more frames of 0.1 s
    // give 0.4 s of 0.5 s, or 0.8.
    rt.StepFrames(4, 0.1f);
    EXPECT_TRUE(In(a, "PutOut"));
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.8f, 1e-4f);
    // The first of these frames brings the time to about 1.0, where rounding could fall on either
    // side of the exit time; the second puts it clearly past.
    rt.StepFrames(2, 0.1f);
    EXPECT_TRUE(In(a, "Wait"));
    rt.StepFrames(3, 0.1f);
    EXPECT_TRUE(In(a, "Wait"));  // no trigger left over

    // A trigger withdrawn before the next frame must not move the machine, since transitions are
    // tested when the frame steps and not when the trigger is set.
    a.SetTrigger("PutOut");
    a.ResetTrigger("PutOut");
    rt.StepFrame(0.1f);
    EXPECT_TRUE(In(a, "Wait"));
}

TEST_F(AnimatorTest, ConditionsCompareBoolsIntsAndFloats) {
    struct Case { AnimatorConditionMode mode; const char* parameter; float threshold; float value; bool moves; };
    using M = AnimatorConditionMode;
    // Rows with value equal to threshold fix the edges: Count 3 is not Greater than 3, while Count
    // 4 Equals 4. For the bool rows the threshold plays no part.
    const Case cases[] = {
        {M::If, "Full", 0, 1, true},          {M::If, "Full", 0, 0, false},      {M::IfNot, "Full", 0, 0, true},
        {M::Greater, "Count", 2, 3, true},    {M::Greater, "Count", 3, 3, false}, {M::Less, "Count", 3, 2, true},
        {M::Equals, "Count", 4, 4, true},     {M::Equals, "Count", 4, 5, false}, {M::NotEqual, "Count", 4, 5, true},
        {M::Greater, "Heat", 0.5f, 0.6f, true}, {M::Less, "Heat", 0.5f, 0.6f, false},
    };
    for (const Case& c : cases) {
        auto controller = MachineController();
        // State 0 is Wait, which already has a transition on the trigger. No case sets that
        // trigger, so a move to PutOut can come just from the condition added here.
        controller->layer(0).states()[0]->AddTransition("PutOut").AddCondition(c.mode, c.parameter, c.threshold);
        Animator& a = Machine(controller);
        if (std::string(c.parameter) == "Full") a.SetBool("Full", c.value != 0);
        else if (std::string(c.parameter) == "Count") a.SetInteger("Count", int(c.value));
        else a.SetFloat("Heat", c.value);
        rt.StepFrame(0.1f);
        EXPECT_EQ(In(a, "PutOut"), c.moves) << c.parameter << " mode " << int(c.mode) << " value " << c.value;
        // Removes this case's machine at once, so the next case steps its own machine alone.
        Object::DestroyImmediate(a.gameObject());
    }
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtANormalisedTimeAndReportsItsHashes) {
    Animator& a = Machine(MachineController());
    rt.StepFrame(0.1f);
    // Play takes effect at the call, not at the next frame, so the state info below can be read
    // straight away.
    a.Play("Base Layer.PutOut", 0, 0.5f);
    AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.PutOut"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("PutOut"));
    // The full path and the short name hash differently, yet Play and IsName accept both forms.
    EXPECT_NE(info.fullPathHash, info.shortNameHash);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    // 0.1 s of a 0.5 s clip takes 0.5 to 0.7, and the nozzle's curve from 0 to 2 then gives x =
    // 1.4.
    rt.StepFrame(0.1f);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7f, 1e-4f);
    EXPECT_NEAR(a.transform().Find("Nozzle")->localPosition().x, 1.4f, 1e-4f);
    // Without a time argument, Play on the current state is no restart; an explicit 0 in the call
    // further down is.
    a.Play(Animator::StringToHash("PutOut"));  // already current: goes on
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7f, 1e-4f);
    a.Play("PutOut", 0, 0.f);  // from the start again
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);

    LogCapture log;
    // An unknown state or parameter name is a warning and leaves the current state running,
    // without an exception.
    a.Play("Base Layer.Nowhere", 0, 0.f);
    a.SetTrigger("Nothing");
    EXPECT_TRUE(In(a, "PutOut"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no state"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown parameter"));
    EXPECT_TRUE(a.HasState(0, Animator::StringToHash("Base Layer.Wait")));
    EXPECT_FALSE(a.HasState(0, Animator::StringToHash("Nowhere")));
}

TEST_F(AnimatorTest, SpeedScalesTimeAndZeroFreezesPoseAndEvents) {
    Animator& a = Machine(MachineController());
    // Play works before the first frame has been stepped, and speed 0 then holds the state at its
    // start for all ten frames.
    a.Play("PutOut", 0, 0.f);
    a.SetSpeed(0.f);
    rt.StepFrames(10, 0.1f);
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
    EXPECT_TRUE(receiver->heard.empty());
    a.SetSpeed(2.f);
    // 0.1 s at speed 2 is 0.2 s of clip time, and 0.2 / 0.5 = 0.4.
    rt.StepFrame(0.1f);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);
    // Scaled time: a paused game freezes the animator unless it runs on unscaled time.
    Time::SetTimeScale(0.f);
    rt.StepFrame(0.1f);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);
    a.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // Speed still applies on unscaled time: 0.05 s x 2 = 0.1 s, which adds 0.2 to the 0.4 although
    // the time scale is still 0.
    rt.StepFrame(0.05f);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-4f);
}

TEST_F(AnimatorTest, ClipsPoseTransformsColoursSpritesAndActiveFlags) {
    GameObject& root = GameObject::Create("customer");
    GameObject& body = GameObject::Create("Body", &root.transform());
    GameObject& bubble = GameObject::Create("Bubble", &body.transform());
    Tint& tint = body.AddComponent<Tint>();
    // Unequal channels, none of them 0, so a write that touched more than alpha would show up.
    tint.color = Color(1.f, 0.5f, 0.25f, 1.f);
    auto clip = std::make_shared<AnimationClip>("customer_fade");
    clip->SetCurve("Body", AnimatedProperty::ColorA, AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f));
    clip->SetCurve("Body", AnimatedProperty::LocalEulerZ, AnimationCurve::Linear(0.f, 0.f, 1.f, 90.f));
    clip->SetCurve("Body", AnimatedProperty::LocalScaleX, AnimationCurve::Linear(0.f, 1.f, 1.f, 3.f));
    // The bubble shows until 0.5 s, then steps off.
    clip->SetCurve("Body/Bubble", AnimatedProperty::Active,
                   AnimationCurve{Keyframe{0.f, 1.f}, Keyframe{0.5f, 1.f, 0.f, Mathf::Infinity}, Keyframe{0.6f, 0.f}});
    // Sprite keys hold until the next key: walk_1 up to 0.5 s, walk_2 from there on, with no
    // blending.
    clip->SetSpriteKeys("Body", {{0.f, "Customers/walk_1"}, {0.5f, "Customers/walk_2"}});
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer("Base Layer").AddState("Fade", clip);
    root.AddComponent<Animator>().SetController(c);

    struct Case { float at; float alpha, angle, scaleX; bool bubbleOn; const char* sprite; };
    // A frame of no length starts the state while the clock is at 0. The clip lasts 1 s at speed
    // 1, so clip time and Time::time() agree from here on.
    rt.StepFrame(0.f);
    // At 0.25 s the curves give alpha 1 - 0.25 = 0.75, angle 90 x 0.25 = 22.5 and scale 1 + 2 x
    // 0.25 = 1.5. The row at 1.25 s lies past the end: a clip that doesn't loop holds its last
    // pose.
    for (auto [at, alpha, angle, scaleX, on, sprite] : {Case{0.25f, 0.75f, 22.5f, 1.5f, true, "Customers/walk_1"},
                                                        {0.75f, 0.25f, 67.5f, 2.5f, false, "Customers/walk_2"},
                                                        {1.25f, 0.f, 90.f, 3.f, false, "Customers/walk_2"}}) {
        // Steps by the difference to the wanted time, so the frames are 0.25, 0.5 and 0.5 s long.
        rt.StepFrame(at - Time::time());
        EXPECT_NEAR(tint.color.a, alpha, 1e-4f) << at;
        EXPECT_FLOAT_EQ(tint.color.g, 0.5f) << "unkeyed channels stay";
        EXPECT_NEAR(body.transform().localEulerAngles().z, angle, 1e-3f) << at;
        EXPECT_NEAR(body.transform().localScale().x, scaleX, 1e-4f) << at;
        EXPECT_FLOAT_EQ(body.transform().localScale().y, 1.f);
        EXPECT_EQ(bubble.activeSelf(), on) << at;
        EXPECT_EQ(tint.sprite, sprite) << at;
    }
}

TEST_F(AnimatorTest, EventsCallTheirReceiverWithArgumentsOncePerPass) {
    auto loop = std::make_shared<AnimationClip>("ring");
    // The clip has no curves to take a length from, so the length is set by hand.
    loop->SetLength(1.f);
    loop->SetLooping(true);
    loop->AddEvent({0.f, "OnPlaySE", "se_start"});
    loop->AddEvent({0.5f, "OnPlaySEMaxCount", "se_ring", 2});
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer("Base Layer").AddState("Ring", loop);
    Animator& a = Machine(c);
    // An event at time 0 fires on the first frame, although that frame ends at 0.25 s.
    rt.StepFrame(0.25f);
    EXPECT_EQ(receiver->heard, (Lines{"se se_start"}));
    rt.StepFrame(2.f);  // passes 0.5, 1.0 (start of pass two), 1.5, 2.0 in one long frame
    EXPECT_EQ(receiver->heard, (Lines{"se se_start", "se se_ring x2", "se se_start", "se se_ring x2", "se se_start"}));

    LogCapture log;
    // These events join a clip that is already playing, and the running animator picks them up.
    loop->AddEvent({0.75f, "OnMissing", ""});
    loop->AddEvent({0.8f, "DisableObject", ""});
    loop->AddEvent({0.9f, "OnPlaySE", "se_after"});
    receiver->heard.clear();
    // In order: 2.5 rings, 2.75 finds no receiver and just warns, 2.8 switches the object off. The
    // events at 2.9 and at 3.0, the next pass, were also due in this frame but are dropped.
    rt.StepFrame(0.85f);  // 2.25 -> 3.1: the object goes inactive at 2.8
    EXPECT_EQ(receiver->heard, (Lines{"se se_ring x2"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "OnMissing"));
    EXPECT_FALSE(a.gameObject().activeSelf());
}

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateHandsOverCleanly) {
    auto first = std::make_shared<AnimationClip>("first");
    first->SetLength(1.f);
    first->AddEvent({0.2f, "OnPlaySE", "jump"});
    first->AddEvent({0.4f, "OnPlaySE", "never"});
    auto second = std::make_shared<AnimationClip>("second");
    second->SetLength(1.f);
    second->AddEvent({0.f, "OnPlaySE", "landed"});
    auto c = std::make_shared<AnimatorController>();
    auto& layer = c->AddLayer("Base Layer");
    layer.AddState("First", first);
    layer.AddState("Second", second);
    Animator& a = Machine(c);
    // Registering the same name again adds a handler and doesn't replace the one from Awake: heard
    // still gets its lines while this one makes the jump.
    receiver->RegisterAnimationEvent("OnPlaySE", [&](const AnimationEvent& e) {
        if (e.stringParameter == "jump") a.Play("Second", 0, 0.f);
    });
    rt.StepFrame(0.5f);  // "jump" plays Second: the rest of First's events are dropped
    EXPECT_EQ(receiver->heard, (Lines{"se jump"}));
    EXPECT_TRUE(In(a, "Second"));
    // Second's event at time 0 waits for this frame; it isn't fired inside the frame that made the
    // jump.
    rt.StepFrame(0.1f);
    EXPECT_EQ(receiver->heard, (Lines{"se jump", "se landed"}));
}

TEST_F(AnimatorTest, LayersRunTheirOwnStatesAndPlayFindsTheLayerThatHasTheState) {
    auto walk = std::make_shared<AnimationClip>("walk");
    walk->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0.f, 0.f, 2.f, 2.f));
    auto blink = std::make_shared<AnimationClip>("blink");
    blink->SetCurve("Nozzle", AnimatedProperty::LocalScaleY, AnimationCurve::Linear(0.f, 1.f, 0.5f, 0.f));
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer("Base Layer").AddState("Walk", walk);
    auto& face = c->AddLayer("Face");
    // A state may have no clip. As the first state of its layer, Idle is where Face begins, so
    // nothing scales the nozzle until Blink is played.
    face.AddState("Idle");
    face.AddState("Blink", blink);
    Animator& a = Machine(c);
    rt.StepFrame(0.25f);
    a.Play("Face.Blink");  // no layer given: the layer that has it
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(1).IsName("Face.Blink"));
    EXPECT_TRUE(In(a, "Walk"));
    // Walk has now run 0.25 + 0.25 = 0.5 s at one unit per second, so x = 0.5. Blink has run 0.25
    // s of its 0.5 s, so the scale is halfway from 1 to 0. Each layer keeps its own time.
    rt.StepFrame(0.25f);
    EXPECT_NEAR(a.transform().localPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(a.transform().Find("Nozzle")->localScale().y, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).length, 2.f);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(1).length, 0.5f);
    ASSERT_EQ(a.GetCurrentAnimatorClipInfo(1).size(), 1u);
    EXPECT_EQ(a.GetCurrentAnimatorClipInfo(1)[0].clip->name(), "blink");
}

TEST_F(AnimatorTest, AFailingEventReceiverIsLoggedAndOtherAnimatorsGoOn) {
    auto clip = std::make_shared<AnimationClip>("broken");
    clip->SetLength(1.f);
    clip->AddEvent({0.1f, "OnEvent1", ""});
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer("Base Layer").AddState("Broken", clip);
    Animator& broken = Machine(c);
    // Must come before the next Machine call, which points receiver at the other object.
    receiver->RegisterAnimationEvent("OnEvent1", [](const AnimationEvent&) { throw std::out_of_range("index 3"); });
    Animator& fine = Machine(MachineController());
    LogCapture log;
    // The exception thrown at 0.1 s is caught and logged with its text, so it neither leaves
    // StepFrame nor stops the second animator's update.
    rt.StepFrame(0.2f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "index 3"));
    EXPECT_NEAR(fine.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-4f);
    rt.StepFrame(0.2f);
    EXPECT_NEAR(broken.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);  // and it goes on itself
}

TEST_F(AnimatorTest, StateBehavioursHearEnterUpdateAndExitPerAnimator) {
    Lines lines;
    // Both animators share one controller, but its behaviours are created separately for each
    // animator; just the pointer to lines is common to them.
    auto controller = MachineController(&lines);
    Animator& a = Machine(controller);
    Animator& b = Machine(controller);
    rt.StepFrame(0.1f);
    // A state's enter and first update fall in the same frame, and the animator built first runs
    // first.
    EXPECT_EQ(lines, (Lines{"enter Wait", "update Wait", "enter Wait", "update Wait"}));
    lines.clear();
    a.SetTrigger("PutOut");
    rt.StepFrame(0.1f);
    // The change takes one frame: the old state exits before the new one enters, and the new one
    // is updated at once. The last line is the second animator, still waiting.
    EXPECT_EQ(lines, (Lines{"exit Wait", "enter PutOut", "update PutOut", "update Wait"}));
    EXPECT_EQ(a.GetBehaviours<Journal>().size(), 2u);
    EXPECT_NE(a.GetBehaviour<Journal>(), b.GetBehaviour<Journal>());  // instances of their own
    // Behaviours come in the order of the states, so index 1 is PutOut's journal. This animator
    // has not entered PutOut, so the count is 0 although the other animator's copy has been
    // called.
    EXPECT_EQ(b.GetBehaviours<Journal>()[1]->count, 0);
}

TEST_F(AnimatorTest, AnyStateTransitionsInterruptAndMayRestartTheirOwnState) {
    auto c = MachineController();
    auto& layer = c->layer(0);
    layer.AddState("Glad");
    // Full is a bool and stays true after the move, unlike a trigger. If Glad could transition to
    // itself, it would restart on each frame.
    layer.AddAnyStateTransition("Glad").AddCondition(AnimatorConditionMode::If, "Full").SetCanTransitionToSelf(false);
    // Left at the default, which allows a transition to itself: while Heat is above 1, PutOut
    // starts over each frame and its time stays at 0.
    layer.AddAnyStateTransition("PutOut").AddCondition(AnimatorConditionMode::Greater, "Heat", 1.f);
    Animator& a = Machine(c);
    a.SetFloat("Heat", 2.f);
    rt.StepFrame(0.1f);
    EXPECT_TRUE(In(a, "PutOut"));
    rt.StepFrame(0.1f);
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);  // restarted itself
    // Heat must drop first, or the PutOut transition would still hold and compete with Glad.
    a.SetFloat("Heat", 0.f);
    a.SetBool("Full", true);
    rt.StepFrame(0.1f);
    EXPECT_TRUE(In(a, "Glad"));
    // A time above 0 after these frames shows that Glad was not restarted; time runs on even in a
    // state without a clip.
    rt.StepFrames(3, 0.1f);
    EXPECT_TRUE(In(a, "Glad"));
    EXPECT_GT(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A component with named fields an animation keys.
class Dial : public Component, public AnimatedFieldTarget {
public:
    // The registry holds pointers to this object's own members, so they are valid just as long as
    // the component stays at its address. A colour is registered under one name, and clips reach
    // its channels with a suffix, as in "glow.a".
    Dial() {
        RegisterAnimatedField("turn", &turn);
        RegisterAnimatedColor("glow", &glow);
    }
    // Called after a frame's fields are written, once for all of them together, so a component can
    // react to a consistent set of values.
    void OnAnimatedFieldsWritten() override { ++notices; }
    float turn = 0.f;
    Color glow = Color::white();
    int notices = 0;
};

TEST(AnimatedFields, ClipsKeyNamedFieldsAndTheComponentHearsOncePerFrame) {
    TestRuntime rt;
    auto clip = std::make_shared<AnimationClip>("dial");
    clip->SetFieldCurve("Dial", "turn", AnimationCurve::Linear(0.f, 0.f, 1.f, 10.f));
    clip->SetFieldCurve("Dial", "glow.a", AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f));
    // No such field is registered. The curve must be passed over without keeping the other two
    // from being written.
    clip->SetFieldCurve("Dial", "missing", AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f));
    // Field curves count towards the clip's length, so no SetLength is needed here.
    EXPECT_FLOAT_EQ(clip->length(), 1.f);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddLayer("Base Layer").AddState("Turn", clip);
    GameObject& root = GameObject::Create("Root");
    Dial& dial = GameObject::Create("Dial", &root.transform()).AddComponent<Dial>();
    root.AddComponent<Animator>().SetController(controller);
    // 30 frames of 1/60 s make 0.5 s, so turn is 5 and alpha 0.5. One frame moves turn by about
    // 0.17 and alpha by about 0.017, so the tolerances below allow a difference of one frame but
    // not two.
    rt.StepFrames(30, 1.f / 60.f);
    EXPECT_NEAR(dial.turn, 5.f, 0.2f);
    EXPECT_NEAR(dial.glow.a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(dial.glow.r, 1.f);
    // Two fields are written each frame, yet 30 frames give 30 notices and not 60.
    EXPECT_EQ(dial.notices, 30);
}

}  // namespace
}  // namespace engine
