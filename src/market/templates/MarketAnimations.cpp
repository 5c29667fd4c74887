// Clips and state machines of the market's animators.
#include "market/templates/MarketAnimations.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"

namespace popshop::market {

namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using ClipPtr = std::shared_ptr<engine::AnimationClip>;

// Holds one object's active state for the whole clip. It writes an explicit 0 as well as an
// explicit 1, so a clip also hides what the previous one had shown. Setting the same path again
// replaces the earlier choice, which Touch relies on.
void Shown(engine::AnimationClip& clip, const std::string& path, bool on) {
    clip.SetCurve(path, AnimatedProperty::Active, AnimationCurve::Constant(0.f, clip.length(), on ? 1.f : 0.f));
}

// Rises to the height at the middle of the clip and is back at zero at its end, so a looping walk
// repeats without a jump. A 0.4 s walk with 0.06 peaks at 0.2 s.
void Bob(engine::AnimationClip& clip, const std::string& path, float height) {
    const float t = clip.length();
    clip.SetCurve(path, AnimatedProperty::LocalPositionY, AnimationCurve({{0.f, 0.f}, {t / 2, height}, {t, 0.f}}));
}

// Scales x and y alike and ends where it began, so loops join smoothly. With equal values it holds
// a steady scale, which the resting clips use to bring an object back to 1 after a pulse.
void Pulse(engine::AnimationClip& clip, const std::string& path, float from, float peak) {
    const float t = clip.length();
    for (auto axis : {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleY})
        clip.SetCurve(path, axis, AnimationCurve({{0.f, from}, {t / 2, peak}, {t, from}}));
}

// Filled by position in the tables below, so the order of the fields matters: a third value sets
// the trigger and a fourth the one-shot return.
struct State {
    std::string name;
    ClipPtr clip;
    bool trigger = true;   // reached from any state by a trigger of its name
    bool oneShot = false;  // returns to the first state when its clip ends
};

// The first state is where the machine starts; the others follow their triggers.
engine::AnimatorControllerPtr Machine(const std::vector<State>& states, const std::vector<std::string>& extraTriggers = {}) {
    auto controller = std::make_shared<engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base Layer");
    // These triggers are only declared; the caller adds the transitions that use them, as
    // OrderBubbleController does.
    for (const std::string& trigger : extraTriggers)
        controller->AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
    for (const State& state : states) {
        auto& added = layer.AddState(state.name, state.clip);
        // An exit time of 1 is the end of the clip's run, and no condition is attached, so the
        // return needs no trigger. The target is whichever state is listed first, so reordering a
        // table changes where its one-shots go.
        if (state.oneShot) added.AddTransition(states.front().name).SetExitTime(1.f);
        // Such a state gets neither a parameter nor an incoming transition from here, so it is
        // entered as the start state, by a transition added elsewhere or by being played by name.
        if (!state.trigger) continue;
        controller->AddParameter(state.name, engine::AnimatorControllerParameterType::Trigger);
        // The condition names the parameter just added, so trigger and state share one name.
        // Barring transitions to self means a repeated trigger does not restart a walk halfway
        // through its bob.
        layer.AddAnyStateTransition(state.name)
            .AddCondition(engine::AnimatorConditionMode::If, state.name)
            .SetCanTransitionToSelf(false);
    }
    return controller;
}

// A customer's body: one view shown (side, front or back), with or without the package in hand.
ClipPtr Body(const std::string& name, const char* view, bool eating, float length, bool loop, float bob) {
    auto clip = engine::AnimationClip::Make(name, length, loop);
    // This compares pointers, not text, so the view must be passed as one of these three
    // constants; an equal string from elsewhere could leave all three hidden.
    for (const char* each : {SideView, FrontView, BackView}) Shown(*clip, each, each == view);
    Shown(*clip, SideHand, eating);
    Shown(*clip, FrontHand, eating);
    // Both marks are switched off in each body clip, so a mark shown by a touch clip disappears as
    // soon as the customer walks or stands again.
    Shown(*clip, NoticeMark, false);
    Shown(*clip, QuestionMark, false);
    if (bob > 0.f) Bob(*clip, view, bob);
    return clip;
}

// Builds on the front-facing body and then overrides the hidden state of one mark. The mark grows
// from 0.2 to 1.2 by 0.2 s and settles at 1 by 0.35 s, so the length should not be below 0.35.
ClipPtr Touch(const std::string& name, const char* mark, float length) {
    auto clip = Body(name, FrontView, false, length, false, 0.f);
    Shown(*clip, mark, true);
    clip->SetCurve(mark, AnimatedProperty::LocalScaleX, AnimationCurve({{0.f, 0.2f}, {0.2f, 1.2f}, {0.35f, 1.f}}));
    clip->SetCurve(mark, AnimatedProperty::LocalScaleY, AnimationCurve({{0.f, 0.2f}, {0.2f, 1.2f}, {0.35f, 1.f}}));
    return clip;
}

// A brother's face on "Sprite", bobbing when he walks.
ClipPtr Face(const std::string& name, const std::string& sprite, float length, bool loop, float bob) {
    auto clip = engine::AnimationClip::Make(name, length, loop);
    // A single key at time zero keeps one picture for the whole clip; differences between states
    // come from the sprite, the length and the bob.
    clip->SetSpriteKeys("Sprite", {{0.f, sprite}});
    if (bob > 0.f) Bob(*clip, "Sprite", bob);
    return clip;
}

}  // namespace

// Built on the first call and then shared by all callers, as are the other controllers below, so a
// change to the returned object would reach each animator using it. The two touch states have no
// trigger and no return: they are played by name and left through another state's trigger.
const engine::AnimatorControllerPtr& CustomerBodyController() {
    static const auto controller = Machine({
        {"StayBack", Body("customer_stay_back", BackView, false, 1.f, true, 0.f)},
        {"WalkSide", Body("customer_walk_side", SideView, false, 0.4f, true, 0.06f)},
        {"WalkSideEat", Body("customer_walk_side_eat", SideView, true, 0.4f, true, 0.06f)},
        {"WalkFront", Body("customer_walk_front", FrontView, false, 0.4f, true, 0.06f)},
        {"WalkFrontEat", Body("customer_walk_front_eat", FrontView, true, 0.4f, true, 0.06f)},
        {"WalkBack", Body("customer_walk_back", BackView, false, 0.4f, true, 0.06f)},
        {"customer_nomal_touch_notice", Touch("customer_nomal_touch_notice", NoticeMark, 1.f), false},
        {"customer_nomal_touch_Question", Touch("customer_nomal_touch_Question", QuestionMark, 1.2f), false},
    });
    return controller;
}

const engine::AnimatorControllerPtr& OrderBubbleController() {
    static const auto controller = [] {
        auto idle = engine::AnimationClip::Make("bubble_idle", 1.f, true);
        Shown(*idle, "Complain", false);
        auto complain = engine::AnimationClip::Make("bubble_complain", 0.5f, false);
        Shown(*complain, "Complain", true);
        // The empty path is the animator's own object. It tilts 8 degrees each way and is level
        // again at 0.3 s, before the clip ends at 0.5 s.
        complain->SetCurve("", AnimatedProperty::LocalEulerZ, AnimationCurve({{0.f, 0.f}, {0.1f, 8.f}, {0.2f, -8.f}, {0.3f, 0.f}}));
        // The trigger's name differs from the state's, so the automatic wiring is turned off and
        // the transition is added by hand on the machine's only layer. Complain has no way back of
        // its own, so the mark stays shown after the shake.
        auto machine = Machine({{"Idle", idle, false}, {"Complain", complain, false}}, {"ComplainTrigger"});
        machine->layers().front()->AddAnyStateTransition("Complain")
            .AddCondition(engine::AnimatorConditionMode::If, "ComplainTrigger")
            .SetCanTransitionToSelf(false);
        return machine;
    }();
    return controller;
}

// Neither state has a trigger, so switching is done by state name. Stay pins the scale at 1,
// undoing a selection pulse that was left partway.
const engine::AnimatorControllerPtr& DecorationController() {
    static const auto controller = [] {
        auto stay = engine::AnimationClip::Make("decoration_stay", 1.f, true);
        Pulse(*stay, "", 1.f, 1.f);
        auto selection = engine::AnimationClip::Make("decoration_selection", 0.8f, true);
        Pulse(*selection, "", 1.f, 1.08f);
        return Machine({{"Stay", stay, false}, {"Customize_Selection", selection, false}});
    }();
    return controller;
}

// All eight clips loop and none returns by itself, so a mood lasts until another trigger arrives.
// Promotion, Advertise and AdvertiseWalk share one picture and differ only in pace and bob.
const engine::AnimatorControllerPtr& PinkBrotherController() {
    static const auto controller = Machine({
        {"Normal", Face("pink_normal", "Shell/Brothers/Pink_Normal", 1.f, true, 0.f)},
        {"Promotion", Face("pink_promotion", "Shell/Brothers/Pink_Cheer", 0.8f, true, 0.08f)},
        {"Sleepy", Face("pink_sleepy", "Shell/Brothers/Pink_Sweat", 2.f, true, 0.f)},
        {"Walk", Face("pink_walk", "Shell/Brothers/Pink_Smile", 0.35f, true, 0.1f)},
        {"Tasting", Face("pink_tasting", "Shell/Brothers/Pink_Happy", 0.8f, true, 0.05f)},
        {"TastingWalk", Face("pink_tasting_walk", "Shell/Brothers/Pink_Happy", 0.35f, true, 0.1f)},
        {"Advertise", Face("pink_advertise", "Shell/Brothers/Pink_Cheer", 0.5f, true, 0.12f)},
        {"AdvertiseWalk", Face("pink_advertise_walk", "Shell/Brothers/Pink_Cheer", 0.35f, true, 0.1f)},
    });
    return controller;
}

const engine::AnimatorControllerPtr& BlueBrotherController() {
    static const auto controller = [] {
        auto sideways = Face("blue_move_sideways", "Shell/Brothers/Blue_Normal", 1.2f, false, 0.f);
        // Steps 0.4 left, then 0.4 right, and is back at zero exactly at the clip's 1.2 s end, so
        // the return to Idle starts from the centre.
        sideways->SetCurve("Sprite", AnimatedProperty::LocalPositionX,
                           AnimationCurve({{0.f, 0.f}, {0.4f, -0.4f}, {0.8f, 0.4f}, {1.2f, 0.f}}));
        // The actions do not loop and each falls back to Idle when it ends: Sell peaks at 0.3 s
        // and returns after 0.6 s. Idle must stay first in the list for this.
        return Machine({
            {"Idle", Face("blue_idle", "Shell/Brothers/Blue_Normal", 1.f, true, 0.f), false},
            {"Sell", Face("blue_sell", "Shell/Brothers/Blue_Happy", 0.6f, false, 0.15f), true, true},
            {"Open", Face("blue_open", "Shell/Brothers/Blue_Cheer", 0.8f, false, 0.1f), true, true},
            {"CleaningA", Face("blue_cleaning_a", "Shell/Brothers/Blue_Smile", 1.2f, false, 0.05f), true, true},
            {"CleaningB", Face("blue_cleaning_b", "Shell/Brothers/Blue_CloseEye", 1.2f, false, 0.f), true, true},
            {"MoveSideways", sideways, true, true},
        });
    }();
    return controller;
}

// Standing is the start state, so a newly built figure faces front until the walking state is
// played by name; no triggers exist here.
const engine::AnimatorControllerPtr& VipFigureController() {
    static const auto controller = Machine({
        {"customer_nomal_stay_front", Body("vip_stay_front", FrontView, false, 1.f, true, 0.f), false},
        {"customer_nomal_walk_side", Body("vip_walk_side", SideView, false, 0.4f, true, 0.06f), false},
    });
    return controller;
}

// The only state is also the start state, so the picture pops from nothing to 1.15 and settles at
// 1 within half a second when the animator begins, without a trigger.
const engine::AnimatorControllerPtr& VipButtonController() {
    static const auto controller = [] {
        auto pop = engine::AnimationClip::Make("button_vip", 0.5f, false);
        for (auto axis : {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleY})
            pop->SetCurve("Picture", axis, AnimationCurve({{0.f, 0.f}, {0.3f, 1.15f}, {0.5f, 1.f}}));
        return Machine({{"Button_vip", pop, false}});
    }();
    return controller;
}

const engine::AnimatorControllerPtr& PackageController() {
    static const auto controller = [] {
        auto rest = engine::AnimationClip::Make("package_rest", 1.f, true);
        Pulse(*rest, "", 1.f, 1.f);
        auto place = engine::AnimationClip::Make("package_place", 0.25f, false);
        place->SetCurve("", AnimatedProperty::LocalScaleX, AnimationCurve({{0.f, 0.3f}, {0.15f, 1.15f}, {0.25f, 1.f}}));
        place->SetCurve("", AnimatedProperty::LocalScaleY, AnimationCurve({{0.f, 0.3f}, {0.15f, 1.15f}, {0.25f, 1.f}}));
        // Place ends at scale 1, the value Rest holds, so the return shows no jump. A second
        // trigger during the 0.25 s does not restart the pop.
        return Machine({{"Rest", rest, false}, {"Place", place, true, true}});
    }();
    return controller;
}

}  // namespace popshop::market
