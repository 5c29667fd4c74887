// The pointer in the world: a finger sliding over colliders enters each in turn (the harvest
// swipe), a hovering pointer enters nothing, and UI over a collider takes the press instead.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/input/EventTrigger.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/physics/Colliders2D.h"
#include "engine/render/Camera.h"

namespace {

using engine::EventTrigger;
using engine::GameObject;
using engine::Vector2;

// Triggers write to one shared journal, so the tests check the order of events across objects as
// well as which ones came. The camera looks at the world origin, which appears at the screen's
// centre, (375, 667).
class WorldPointerTest : public uitest::UiTest {
protected:
    WorldPointerTest() {
        auto& cameraObject = GameObject::Create("Main Camera");
        cameraObject.transform().SetPosition({0, 0, -10});
        cameraObject.AddComponent<engine::Camera>().orthographicSize = 6.67f;  // 100 px per unit
        // The raycaster is what makes colliders reachable for the pointer, through the camera on
        // the same object.
        cameraObject.AddComponent<engine::Physics2DRaycaster>();
    }
    // A 1 x 1 box at world (x, 0): screen pixels 375 + 100x +- 50 across, 617..717 up.
    GameObject& Corn(const std::string& name, float x) {
        auto& object = GameObject::Create(name);
        object.transform().SetPosition({x, 0, 0});
        object.AddComponent<engine::BoxCollider2D>().SetSize({1, 1});
        auto& trigger = object.AddComponent<EventTrigger>();
        // The closures outlive this call, so they hold copies of the name and of the suffix
        // instead of references.
        for (auto [type, what] : {std::pair{EventTrigger::Type::PointerEnter, ".enter"}, {EventTrigger::Type::PointerDown, ".down"},
                                  {EventTrigger::Type::PointerClick, ".click"}})
            trigger.Add(type, [this, name, what = std::string(what)](engine::PointerEventData&) { journal.push_back(name + what); });
        return object;
    }
    std::vector<std::string> journal;
};

// A covers x 325..425 and B 525..625. The swipe stops at 300 and 475 outside both, at 375 in A, at
// 575 in B, and at 700 past them.
TEST_F(WorldPointerTest, ASwipeEntersEachColliderItCrosses) {
    Corn("A", 0);
    Corn("B", 2);
    input.Move({375, 667});
    runtime.StepFrame();
    input.Move({575, 667});
    runtime.StepFrame();
    EXPECT_TRUE(journal.empty()) << "hovering does nothing";

    // The press lands on empty space, so no box gets a down event, nor a click at the release;
    // sliding in gives only the enter events.
    input.Press({200, 667});
    runtime.StepFrame();
    for (float x : {300.f, 375.f, 475.f, 575.f, 700.f}) {
        input.Move({x, 667});
        runtime.StepFrame();
    }
    input.Release({700, 667});
    runtime.StepFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.enter", "B.enter"}));

    journal.clear();
    // A press that starts on the box enters it first, then presses, then clicks on release.
    Tap({375, 667});
    EXPECT_EQ(journal, (std::vector<std::string>{"A.enter", "A.down", "A.click"}));
}

// The panel covers x 300..350 and y 600..650, and overlaps the box from x 325 and y 617. The first
// tap lies on an edge of both, and edges count as hits; the second is on the box alone.
TEST_F(WorldPointerTest, UiOverTheWorldTakesThePress) {
    Corn("A", 0);
    auto& canvas = MakeCanvas("Canvas");
    MakeGraphic("Panel", canvas.transform(), {300, 600}, {50, 50});  // covers screen 300..350
    Tap({325, 650});
    EXPECT_TRUE(journal.empty());
    Tap({400, 650});
    EXPECT_EQ(journal, (std::vector<std::string>{"A.enter", "A.down", "A.click"}));
    EXPECT_EQ(events().RaycastAll({325, 650}).size(), 2u) << "both are listed, the panel first";
}

}  // namespace
