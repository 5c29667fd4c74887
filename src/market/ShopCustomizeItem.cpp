// A decoration entry's looks and presses.
#include "market/ShopCustomizeItem.h"

#include <stdexcept>
#include <string>

#include "engine/core/Object.h"
#include "engine/input/EventTrigger.h"
#include "engine/rx/FrameStreams.h"
#include "market/ShopCustomizeData.h"
#include "core/TransformExtensions.h"

namespace popshop {

// Turns presses on an entry into purchase, select and detail events, depending on its state.
// PointerDown and PointerUp settle whether a press was long or short, then LongPress or ShortPress
// looks at the state and fires the matching subject. The entry does not change its own state in
// answer; its owner does, and the state stream then redraws it through ShowState. pressing_ is
// true only while a press is undecided.
void ShopCustomizeItem::Awake() {
    purchaseSubject_.AddTo(*this);
    selectSubject_.AddTo(*this);
    detailSubject_.AddTo(*this);
    itemState_.AddTo(*this);
    pressTimer_.AddTo(*this);
    if (auto* touch = button.get()) {
        auto& trigger = touch->gameObject().AddComponent<engine::EventTrigger>();
        trigger.Add(engine::EventTrigger::Type::PointerDown, [this](engine::PointerEventData&) { PointerDown(); });
        trigger.Add(engine::EventTrigger::Type::PointerUp, [this](engine::PointerEventData&) { PointerUp(); });
    }
    itemState_.AsObservable().Subscribe([this](ShopCustomizeItemState state) { ShowState(state); }).AddTo(*this);
}

void ShopCustomizeItem::SetData(const ShopCustomizeData& data) {
    if (auto* text = unlockLevelText.get()) text->SetText(std::to_string(data.level));
    if (auto* text = priceText.get()) text->SetText(std::to_string(data.price));
    auto* target = iconTarget.get();
    if (!target) return;
    // Clearing first keeps icons from piling up when SetData is called again; without an icon
    // template the place stays empty.
    TransformExtensions::DestroyAllChildrens(*target);
    if (const auto* icon = data.GetIconPrefab()) engine::Object::Instantiate(*icon, target);
}

void ShopCustomizeItem::ShowState(ShopCustomizeItemState state) {
    auto show = [](const engine::Handle<engine::GameObject>& object, bool shown) {
        if (auto* o = object.get()) o->SetActive(shown);
    };
    using S = ShopCustomizeItemState;
    // Purchased and Selected share purchasedObject and differ in the rest: a selected entry adds
    // selectedObject and the frame, while one merely bought shows unselectedObject. A locked entry
    // hides its icon too.
    show(lockObject, state == S::Lock);
    if (auto* target = iconTarget.get()) target->gameObject().SetActive(state != S::Lock);
    show(unlockObject, state == S::Unlock);
    show(purchasedObject, state == S::Purchased || state == S::Selected);
    show(selectedObject, state == S::Selected);
    show(selectedFrameObject, state == S::Selected);
    show(unselectedObject, state == S::Purchased);
}

// The press races a 0.5 s timer against the release: the timer decides a long press while the
// finger is still down, the release a short one.
void ShopCustomizeItem::PointerDown() {
    pressing_ = true;
    pressTimer_.Set(engine::rx::Timer(pressTime).Subscribe([this](std::int64_t) {
        // Cleared before LongPress so that the later release finds nothing pending and one press
        // never counts twice. Held for 0.7 s, it acts at 0.5 s and the release does nothing; let
        // go at 0.3 s, it is a short press.
        pressing_ = false;
        LongPress();
    }));
}

void ShopCustomizeItem::PointerUp() {
    if (!pressing_) return;
    pressing_ = false;
    // Without this the timer would still run out and add a long press to the short one. ShortPress
    // comes last, when the press is fully settled, since its subscribers may open a dialog or
    // change the state.
    pressTimer_.Set({});
    ShortPress();
}

void ShopCustomizeItem::LongPress() {
    // In the other states a long press is used up without effect: holding an entry that is on sale
    // does not open the purchase, not even on release.
    if (State() == ShopCustomizeItemState::Purchased) detailSubject_.OnNext();
}

void ShopCustomizeItem::ShortPress() {
    switch (State()) {
        case ShopCustomizeItemState::Lock: return;
        case ShopCustomizeItemState::Unlock: purchaseSubject_.OnNext(); return;
        case ShopCustomizeItemState::Purchased: selectSubject_.OnNext(); return;
        // Tapping the selected decoration has nothing left to select, so it opens the details,
        // which a bought but unselected one shows on a long press.
        case ShopCustomizeItemState::Selected: detailSubject_.OnNext(); return;
    }
    // Reached only by a value without a case above, so a new state needs its own case there.
    throw std::out_of_range("itemState");
}

}  // namespace popshop
