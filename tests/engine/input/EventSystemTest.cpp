// Pointer events to handlers: press and click go to the nearest handling parent, enter happens
// only while pressed (a finger sliding over objects), drags begin past the threshold and a drag
// taken by a parent cancels the child's click, and the drag's end carries its last movement.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "engine/input/EventSystem.h"
#include "engine/input/EventTrigger.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Raycaster.h"
#include "engine/input/ScriptedInput.h"

namespace {

using engine::EventTrigger;
using engine::GameObject;
using engine::PointerEventData;
using engine::RaycastResult;
using engine::Vector2;

// A world of square objects: each covers [x, x+100) x [0, 100).
class Squares final : public engine::Raycaster {
public:
    std::vector<std::pair<engine::Handle<GameObject>, float>> squares;
    void Raycast(Vector2 p, std::vector<RaycastResult>& out) const override {
        for (auto& [object, x] : squares)
            if (object && p.x >= x && p.x < x + 100 && p.y >= 0 && p.y < 100) {
                RaycastResult r;
                r.gameObject = object;
                out.push_back(r);
            }
    }
};

// Takes presses and clicks only (an event trigger handles every event, drags included).
class Pressable final : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
public:
    std::vector<std::string>* journal = nullptr;
    void OnPointerDown(PointerEventData&) override { journal->push_back(name() + ".down"); }
    void OnPointerUp(PointerEventData&) override { journal->push_back(name() + ".up"); }
    void OnPointerClick(PointerEventData&) override { journal->push_back(name() + ".click"); }
};

class EventSystemTest : public ::testing::Test {
protected:
    EventSystemTest() { engine::EventSystem::AddRaycaster(world); }
    ~EventSystemTest() override { engine::EventSystem::RemoveRaycaster(world); }

    // An object with a trigger writing "<name>.<event>" into the journal.
    GameObject& Listened(const std::string& name, std::initializer_list<EventTrigger::Type> types, GameObject* parent = nullptr) {
        auto& object = GameObject::Create(name, parent ? &parent->transform() : nullptr);
        auto& trigger = object.AddComponent<EventTrigger>();
        static const char* names[] = {"enter", "exit", "down", "up", "click", "begin", "drag", "end"};
        for (auto type : types)
            trigger.Add(type, [this, name, type](PointerEventData& e) {
                journal.push_back(name + "." + names[static_cast<int>(type)]);
                lastDelta = e.delta;
            });
        return object;
    }
    void Square(GameObject& object, float x) { world.squares.push_back({&object, x}); }

    engine::TestRuntime runtime;
    engine::ScriptedInput input;
    engine::InputSystem system{input};
    Squares world;
    std::vector<std::string> journal;
    Vector2 lastDelta;
};

using T = EventTrigger::Type;

TEST_F(EventSystemTest, ClickGoesToTheNearestHandlingParent) {
    auto& panel = Listened("Panel", {T::PointerDown, T::PointerUp, T::PointerClick});
    auto& label = GameObject::Create("Label", &panel.transform());  // handles nothing itself
    Square(label, 0);
    input.Tap({50, 50});
    runtime.StepFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"Panel.down", "Panel.up", "Panel.click"}));
}

TEST_F(EventSystemTest, SlidingWhilePressedEntersAndHoveringDoesNot) {
    auto& a = Listened("A", {T::PointerEnter, T::PointerExit});
    auto& b = Listened("B", {T::PointerEnter, T::PointerExit});
    Square(a, 0);
    Square(b, 100);

    input.Move({50, 50});
    runtime.StepFrame();
    input.Move({150, 50});
    runtime.StepFrame();
    EXPECT_TRUE(journal.empty()) << "a hovering pointer enters nothing";

    input.Press({250, 50});  // down on empty ground, then swipe over A and B
    runtime.StepFrame();
    input.Move({50, 50});
    runtime.StepFrame();
    input.Move({150, 50});
    runtime.StepFrame();
    input.Release({150, 50});
    runtime.StepFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.enter", "A.exit", "B.enter", "B.exit"}));
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndCancelsTheChildsClick) {
    auto& list = Listened("List", {T::BeginDrag, T::Drag, T::EndDrag});
    auto& row = GameObject::Create("Row", &list.transform());
    row.AddComponent<Pressable>().journal = &journal;
    Square(row, 0);
    system.eventSystem().pixelDragThreshold = 10;

    input.Press({20, 50});
    runtime.StepFrame();
    input.Move({25, 50});  // 5 px: still a press
    runtime.StepFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"Row.down"}));
    input.Move({35, 50});  // 15 px: the list takes it over
    runtime.StepFrame();
    input.Move({60, 50});
    runtime.StepFrame();
    input.Release({60, 50});  // no movement in the release frame
    runtime.StepFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"Row.down", "List.begin", "Row.up", "List.drag", "List.drag", "List.end"}));
    EXPECT_EQ(lastDelta, (Vector2{25, 0})) << "the end of the drag reports its last movement";
}

TEST_F(EventSystemTest, SelectionClearsWhenPressingElsewhere) {
    auto& a = GameObject::Create("A");
    Square(a, 0);
    auto& events = system.eventSystem();
    events.SetSelectedGameObject(&a);
    input.Tap({500, 50});
    runtime.StepFrames(2);
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, ADestroyedTargetIsLeftQuietly) {
    auto& a = Listened("A", {T::PointerDown, T::PointerUp, T::PointerClick, T::PointerExit});
    Square(a, 0);
    input.Press({50, 50});
    runtime.StepFrame();
    GameObject::DestroyImmediate(&a);
    input.Release({50, 50});
    runtime.StepFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.down"}));
}

}  // namespace
