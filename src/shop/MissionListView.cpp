// Mission rows per tab and the tab switch.
#include "shop/MissionListView.h"

#include <stdexcept>

#include "core/TransformExtensions.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"

namespace popshop {

// Keeps the mission rows in one container per tab, each made when the first row for its tab is
// added. Tab clicks and SetTab only write selectedTab_; the subscription made in Start turns every
// change into a ShowTab call, which does the visible switch. ShowTab handles only the containers
// that exist by then, so a caller fills the tabs first and selects one afterwards.
void MissionListView::Awake() {
    selectedTab_.AddTo(*this);
    // The scene's sample rows go; real rows live in the per-tab containers.
    if (auto* scroll = scrollRect.get())
        if (auto* content = scroll->content.get()) TransformExtensions::DestroyAllChildrens(*content);
}

void MissionListView::Start() {
    if (auto* tab = normalTab.get())
        tab->ClickObservable().Subscribe([this] { selectedTab_.SetValue(MissionCategory::Normal); }).AddTo(*this);
    if (auto* tab = dailyTab.get())
        tab->ClickObservable().Subscribe([this] { selectedTab_.SetValue(MissionCategory::Daily); }).AddTo(*this);
    // The current value arrives at once; while it is still None, this first ShowTab turns both
    // toggles off and hides every container.
    SelectedTab().Subscribe([this](MissionCategory tab) { ShowTab(tab); }).AddTo(*this);
}

engine::ui::RectTransform* MissionListView::ContainerOf(MissionCategory category) {
    for (auto& [tab, container] : tabs_)
        if (tab == category) return container.get();
    // After a switch the content is itself one of the tab containers, so a new container becomes
    // its sibling and copies its rectangle to line up with it.
    auto* scroll = scrollRect.get();
    auto* content = scroll ? scroll->content.get() : nullptr;
    if (!content || !containerPrefab) {
        engine::Log::Error("MissionListView: no scroll content or container template for the rows");
        return nullptr;
    }
    auto& made = engine::Object::Instantiate(*containerPrefab, content->parent());
    auto* copy = dynamic_cast<engine::ui::RectTransform*>(&made.transform());
    if (!copy) throw std::logic_error("MissionListView: the container template has no rectangle");
    copy->SetAnchors(content->anchorMin(), content->anchorMax());
    copy->SetPivot(content->pivot());
    copy->SetSizeDelta(content->sizeDelta());
    copy->SetAnchoredPosition(content->anchoredPosition());
    // A container built for a tab that is not shown starts hidden, or its rows would lie over the
    // visible tab's.
    made.SetActive(category == selectedTab_.Value());
    tabs_.emplace_back(category, engine::Handle<engine::ui::RectTransform>(*copy));
    return copy;
}

// Gives null when the container or the template is absent, which callers treat as a row to skip; a
// template without a MissionView throws instead.
MissionView* MissionListView::AddRow(MissionCategory category, const engine::ObjectTemplate* prefab) {
    auto* container = ContainerOf(category);
    if (!container || !prefab) return nullptr;
    auto& row = engine::Object::Instantiate(*prefab, container);
    auto* view = row.GetComponent<MissionView>();
    if (!view) throw std::logic_error("MissionListView: the row template has no MissionView");
    return view;
}

MissionView* MissionListView::AddItemView(const MissionData& data) { return AddRow(data.Category(), itemViewPrefab); }

MissionView* MissionListView::AddDailyCompleteItemView() {
    return AddRow(MissionCategory::Daily, dailyCompleteItemViewPrefab);
}

// Rows already marked for destruction can still be among the children, so they are filtered out.
std::vector<MissionView*> MissionListView::Rows(MissionCategory category) {
    std::vector<MissionView*> rows;
    for (auto& [tab, container] : tabs_)
        if (tab == category)
            if (auto* holder = container.get())
                for (auto* child : holder->children())
                    if (auto* view = child->gameObject().GetComponent<MissionView>(); view && !view->gameObject().IsDestroying())
                        rows.push_back(view);
    return rows;
}

// Only the rows go. The container stays in tabs_ and can remain the scroll view's content while
// the tab is refilled.
void MissionListView::ResetItemList(MissionCategory category) {
    for (auto& [tab, container] : tabs_)
        if (tab == category)
            if (auto* rows = container.get()) TransformExtensions::DestroyAllChildrens(*rows);
}

// The forced notification makes ShowTab run again for the same tab, which picks up new rows and
// returns to the top.
void MissionListView::SetTab(MissionCategory category) { selectedTab_.SetValueAndForceNotify(category); }

void MissionListView::SetIndicator(MissionCategory category, bool active) {
    MissionTabView* tab = nullptr;
    switch (category) {
        case MissionCategory::Normal: tab = normalTab.get(); break;
        case MissionCategory::Daily: tab = dailyTab.get(); break;
        default: throw std::out_of_range("category");
    }
    if (tab) tab->SetIndicator(active);
}

void MissionListView::ShowTab(MissionCategory tab) {
    if (auto* normal = normalTab.get()) normal->SetToggle(tab == MissionCategory::Normal);
    if (auto* daily = dailyTab.get()) daily->SetToggle(tab == MissionCategory::Daily);
    engine::ui::RectTransform* shown = nullptr;
    for (auto& [category, container] : tabs_)
        if (auto* rows = container.get()) {
            rows->gameObject().SetActive(category == tab);
            if (category == tab) shown = rows;
        }
    if (auto* slider = scrollViewSlider.get()) slider->SetActive(tab == MissionCategory::Normal);
    auto* scroll = scrollRect.get();
    if (!scroll) return;
    scroll->vertical = tab != MissionCategory::Daily;
    // A tab without a container leaves the scroll view on its previous content.
    if (!shown) return;
    scroll->SetContent(shown);
    // The layout is rebuilt before scrolling because position 1, the top, is worked out from the
    // content's height; stopping the movement first keeps leftover inertia from carrying the list
    // away again.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*shown);
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(1.f);
}

}  // namespace popshop
