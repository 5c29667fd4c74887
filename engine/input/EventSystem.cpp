// Event system: pointer raycasts, enter/exit, press, click, drag and selection.
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/input/ExecuteEvents.h"
#include "engine/input/Raycaster.h"

namespace engine {

namespace {

// Turns one PointerFrame per call of Process into handler events, with data_ carrying the state of
// the press from frame to frame. A press raycasts and records the press and drag targets; held and
// release frames raycast again, update enter and exit, then advance the drag; a release settles
// click or drop, ends the drag and clears the targets. That order matters, since later steps read
// what earlier ones left in data_. Handlers run in the middle of these steps and may destroy
// objects, so targets are kept in handles and read again after calls.
EventSystem*& CurrentSlot() {
    static EventSystem* current = nullptr;
    return current;
}

// Holds plain pointers without owning them, so a raycaster has to be removed before it is
// destroyed.
std::vector<const Raycaster*>& Raycasters() {
    static std::vector<const Raycaster*> list;
    return list;
}

// Lists the object first, then its parents up to the root; null gives an empty list.
std::vector<GameObject*> Chain(GameObject* object) {
    std::vector<GameObject*> chain;
    for (GameObject* o = object; o; o = ExecuteEvents::Parent(o)) chain.push_back(o);
    return chain;
}

}  // namespace

// The first field that differs decides. Higher values are in front, except for distance, where the
// nearer hit wins.
bool RaycastResultInFront(const RaycastResult& a, const RaycastResult& b) {
    if (a.isUi != b.isUi) return a.isUi;
    if (a.passOrder != b.passOrder) return a.passOrder > b.passOrder;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.sceneOrder != b.sceneOrder) return a.sceneOrder > b.sceneOrder;
    if (a.canvasIndex != b.canvasIndex) return a.canvasIndex > b.canvasIndex;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.distance < b.distance;
}

EventSystem::EventSystem() : previous_(CurrentSlot()) { CurrentSlot() = this; }

EventSystem::~EventSystem() {
    if (CurrentSlot() == this) CurrentSlot() = previous_;
}

EventSystem* EventSystem::current() { return CurrentSlot(); }

void EventSystem::AddRaycaster(const Raycaster& raycaster) {
    auto& list = Raycasters();
    // A second registration is ignored; otherwise its hits would be listed twice.
    if (std::find(list.begin(), list.end(), &raycaster) == list.end()) list.push_back(&raycaster);
}

void EventSystem::RemoveRaycaster(const Raycaster& raycaster) { std::erase(Raycasters(), &raycaster); }

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    results.clear();
    for (const Raycaster* r : Raycasters()) r->Raycast(data.position, results);
    // The stable sort leaves equal hits in the order their raycasters were registered.
    std::stable_sort(results.begin(), results.end(), RaycastResultInFront);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    PointerEventData data;
    data.position = screenPosition;
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    return results;
}

bool EventSystem::IsPointerOverGameObject() const {
    auto hits = RaycastAll(lastPosition_);
    return !hits.empty() && hits.front().isUi;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selecting_) return;  // a select handler selecting again would recurse
    if (selected_.get() == object) return;
    selecting_ = true;
    // Selection handlers get a copy, so what they change in the event does not reach the pointer
    // state in data_.
    PointerEventData data = data_;
    if (GameObject* old = selected_.get()) ExecuteEvents::Execute<IDeselectHandler>(old, data, &IDeselectHandler::OnDeselect);
    // Changes between the two calls: OnDeselect still sees the old object as selected, OnSelect
    // sees the new one.
    selected_ = object;
    if (object) ExecuteEvents::Execute<ISelectHandler>(object, data, &ISelectHandler::OnSelect);
    selecting_ = false;
}

void EventSystem::Raycast(Vector2 position) {
    data_.position = position;
    std::vector<RaycastResult> hits;
    RaycastAll(data_, hits);
    data_.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::Process(const PointerFrame& pointer) {
    const bool active = pointer.held || pointer.pressedThisFrame || pointer.releasedThisFrame;
    if (!active && !wasHeld_) {
        lastPosition_ = pointer.position;
        return;  // a hovering mouse does nothing
    }

    if (pointer.pressedThisFrame) {
        data_.delta = {};
        Raycast(pointer.pressPosition);
        PressDown(data_.pointerCurrentRaycast.object());
        // Motion later in this same frame is measured from the press point: a press at x = 100
        // with the pointer now at 112 gives a delta of 12.
        lastPosition_ = pointer.pressPosition;
    }
    if (pointer.held || pointer.releasedThisFrame) {
        // When the pointer is up by the end of the frame, the place where it was released counts,
        // not where it is now.
        Vector2 at = pointer.releasedThisFrame && !pointer.held ? pointer.releasePosition : pointer.position;
        data_.delta = at - lastPosition_;
        if (data_.delta.sqrMagnitude() > 0.f && data_.dragging) lastDragDelta_ = data_.delta;
        Raycast(at);
        HandleEnterExit(data_.pointerCurrentRaycast.object());
        ProcessDrag();
        lastPosition_ = at;
    }
    if (pointer.releasedThisFrame) {
        // A release often comes without motion in its own frame. The last moving delta of the drag
        // is put back so that end-drag handlers can still read a speed from it.
        if (!data_.IsPointerMoving()) data_.delta = lastDragDelta_;
        ReleaseUp(data_.pointerCurrentRaycast.object());
    }
    wasHeld_ = pointer.held;
    lastPosition_ = pointer.position;
}

void EventSystem::HandleEnterExit(GameObject* newEnter) {
    GameObject* oldEnter = data_.pointerEnter.get();
    // Null to null still goes on while hovered has entries, so objects left from a destroyed
    // target get their exit.
    if (oldEnter == newEnter && (newEnter || data_.hovered.empty())) return;

    auto oldChain = Chain(oldEnter);
    auto newChain = Chain(newEnter);
    // The nearest shared ancestor gets neither event, nor do its parents. Sliding from button A to
    // button B in one panel exits A and enters B, while the panel stays hovered.
    GameObject* common = nullptr;
    for (GameObject* o : newChain)
        if (std::find(oldChain.begin(), oldChain.end(), o) != oldChain.end()) {
            common = o;
            break;
        }
    // With no old target there is no shared ancestor, so a surviving parent is exited here and, if
    // still under the pointer, entered again below.
    if (!oldEnter) {  // objects left over from a destroyed enter target
        for (auto& h : data_.hovered)
            if (GameObject* o = h.get()) oldChain.push_back(o);
    }
    for (GameObject* o : oldChain) {
        if (o == common) break;
        ExecuteEvents::Execute<IPointerExitHandler>(o, data_, &IPointerExitHandler::OnPointerExit);
        std::erase_if(data_.hovered, [o](const Handle<GameObject>& h) { return h.get() == o || !h; });
    }
    data_.pointerEnter = newEnter;
    for (GameObject* o : newChain) {
        if (o == common) break;
        data_.hovered.push_back(o);
        ExecuteEvents::Execute<IPointerEnterHandler>(o, data_, &IPointerEnterHandler::OnPointerEnter);
    }
}

void EventSystem::DeselectIfSelectionChanged(GameObject* over) {
    GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    // Pressing the selected object or a child that leads to it keeps the selection; pressing
    // elsewhere, or on nothing, clears it.
    if (handler != selected_.get()) SetSelectedGameObject(nullptr);
}

void EventSystem::PressDown(GameObject* over) {
    data_.eligibleForClick = true;
    data_.dragging = false;
    data_.useDragThreshold = true;
    data_.pressPosition = data_.position;
    data_.pointerPressRaycast = data_.pointerCurrentRaycast;
    lastDragDelta_ = {};

    DeselectIfSelectionChanged(over);
    HandleEnterExit(over);

    Handle<GameObject> keepOver(over);
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, data_, &IPointerDownHandler::OnPointerDown);
    // The down handler may have destroyed the object; the handle then gives null and the searches
    // below find nothing.
    over = keepOver.get();
    // Lets an object that handles clicks but not presses become the press target, which ReleaseUp
    // requires for a click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    data_.pointerPress = pressed;
    data_.rawPointerPress = over;
    data_.clickCount = 0;

    // The drag target is searched for separately, so it may be a parent of the pressed object.
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    data_.pointerDrag = drag;
    if (drag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, data_,
                                                                &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::ProcessDrag() {
    GameObject* drag = data_.pointerDrag.get();
    if (!drag || !data_.IsPointerMoving()) return;
    if (!data_.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 36 + 64
        // = 100 and just starts the drag.
        bool far = (data_.position - data_.pressPosition).sqrMagnitude() >= threshold * threshold;
        if (!data_.useDragThreshold || far) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, data_, &IBeginDragHandler::OnBeginDrag);
            data_.dragging = true;
            lastDragDelta_ = data_.delta;
        }
    }
    if (!data_.dragging) return;
    // A drag taken by another object (a scroll view over its buttons) cancels the press.
    if (data_.pointerPress.get() != drag) {
        if (GameObject* press = data_.pointerPress.get())
            ExecuteEvents::Execute<IPointerUpHandler>(press, data_, &IPointerUpHandler::OnPointerUp);
        data_.eligibleForClick = false;
        data_.pointerPress = nullptr;
        data_.rawPointerPress = nullptr;
    }
    // Read again because the begin-drag or pointer-up handler may have destroyed the object.
    if ((drag = data_.pointerDrag.get()))
        ExecuteEvents::Execute<IDragHandler>(drag, data_, &IDragHandler::OnDrag);
}

void EventSystem::ReleaseUp(GameObject* over) {
    Handle<GameObject> keepOver(over);
    if (GameObject* press = data_.pointerPress.get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, data_, &IPointerUpHandler::OnPointerUp);
    over = keepOver.get();
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    GameObject* press = data_.pointerPress.get();
    // A click needs the release to lead to the same handler as the press. An object that drags
    // itself keeps its press, so it can get both a click and an end-drag.
    if (press && press == clickHandler && data_.eligibleForClick) {
        data_.clickCount = 1;
        ExecuteEvents::Execute<IPointerClickHandler>(press, data_, &IPointerClickHandler::OnPointerClick);
    } else if (data_.pointerDrag && data_.dragging) {
        // The drop goes out before the end-drag, to the nearest handler under the pointer.
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(keepOver.get(), data_, &IDropHandler::OnDrop);
    }
    data_.eligibleForClick = false;
    data_.pointerPress = nullptr;
    data_.rawPointerPress = nullptr;
    if (GameObject* drag = data_.pointerDrag.get(); drag && data_.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, data_, &IEndDragHandler::OnEndDrag);
    // Cleared after OnEndDrag, so that handler still sees dragging as true and pointerDrag set.
    data_.dragging = false;
    data_.pointerDrag = nullptr;
    HandleEnterExit(nullptr);  // a lifted finger is over nothing
}

}  // namespace engine
