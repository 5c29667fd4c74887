// Tabs, lists and the open category.
#include "market/ShopCustomizeSelector.h"

#include <vector>

#include "core/TransformExtensions.h"
#include "engine/core/Object.h"
#include "engine/rx/Rx.h"
#include "engine/ui/RectTransform.h"
#include "market/ButtonOnOff.h"
#include "market/ShopCustomizeItem.h"

namespace popshop {

namespace {
// Keeps one list and one tab per category and shows the list of the selected one. Tab clicks are
// merged into one stream that writes selectedCategory_, and the subscription on that property
// calls ChangeCategory, which switches the lists, the tab looks and the scroll content together.
// Initialize has to run before GenerateItem, because it creates the lists that entries are placed
// in. It can run again: the old lists and subscriptions are dropped first.
constexpr ShopCustomizeCategory kCategories[] = {ShopCustomizeCategory::Category1, ShopCustomizeCategory::Category2,
                                                 ShopCustomizeCategory::Category3, ShopCustomizeCategory::Category4,
                                                 ShopCustomizeCategory::Category5};
}  // namespace

void ShopCustomizeSelector::Awake() {
    selectedCategory_.AddTo(*this);
    initializeCompositeDisposable_.AddTo(*this);
}

void ShopCustomizeSelector::Initialize(ShopCustomizeCategory first) {
    auto* scroll = scrollRect.get();
    engine::Transform* viewport = nullptr;
    // A scroll view without its own viewport holds the lists directly.
    if (scroll) viewport = scroll->viewport ? &scroll->viewport->transform() : &scroll->transform();
    if (viewport) TransformExtensions::DestroyAllChildrens(*viewport);
    targetDict_.clear();
    // Without a list template or a viewport the map stays empty, and GenerateItem's at() then
    // throws std::out_of_range.
    for (auto category : kCategories)
        if (listPrefab && viewport) targetDict_[category] = &engine::Object::Instantiate(*listPrefab, viewport).transform();
    buttonDict_ = {{ShopCustomizeCategory::Category1, signBoardButton}, {ShopCustomizeCategory::Category2, decoration1Button},
                   {ShopCustomizeCategory::Category3, cartButton},      {ShopCustomizeCategory::Category4, stockButton},
                   {ShopCustomizeCategory::Category5, decoration2Button}};

    // Drops the wiring of an earlier Initialize; otherwise each tab click would be handled once
    // per call.
    initializeCompositeDisposable_.Clear();
    std::vector<engine::Observable<ShopCustomizeCategory>> clicks;
    for (auto category : kCategories)
        if (auto* tab = buttonDict_[category].get())
            clicks.push_back(tab->OnClickObservable().Select([category](engine::Unit) { return category; }));
    // Set before the subscriptions below, so `first` is already the current category when
    // ChangeCategory is attached.
    selectedCategory_.SetValue(first);
    // The throttle sits after the merge, so the tabs share one window: a tap on a second tab 0.1 s
    // after an accepted one is dropped, and one after 0.3 s counts.
    initializeCompositeDisposable_.Add(engine::rx::Merge(clicks).ThrottleFirst(TabThrottleSeconds).Subscribe(
        [this](ShopCustomizeCategory category) { selectedCategory_.SetValue(category); }));
    initializeCompositeDisposable_.Add(
        selectedCategory_.AsObservable().Subscribe([this](ShopCustomizeCategory category) { ChangeCategory(category); }));
}

ShopCustomizeItem& ShopCustomizeSelector::GenerateItem(ShopCustomizeCategory category) {
    auto& entry = engine::Object::Instantiate(*itemPrefab, targetDict_.at(category).get());
    return *entry.GetComponent<ShopCustomizeItem>();
}

void ShopCustomizeSelector::ChangeCategory(ShopCustomizeCategory category) {
    for (auto& [each, list] : targetDict_)
        if (auto* shown = list.get()) shown->gameObject().SetActive(each == category);
    for (auto& [each, tab] : buttonDict_)
        if (auto* button = tab.get()) button->SetActive(each == category);
    // The scroll view moves whatever its content points at, so it has to follow the list that is
    // now shown.
    if (auto* scroll = scrollRect.get())
        if (auto* list = targetDict_[category].get()) scroll->content = list->gameObject().GetComponent<engine::ui::RectTransform>();
}

}  // namespace popshop
