/*
 * Sorts shop rows into one container per tab and points the scroll area at the selected one. Awake
 * turns the scroll content into the recipe container, AddItemView builds another tab's container
 * in its likeness when the first row for that tab arrives, and the subscription made in Start
 * switches between them. Views and their rows sit in two lists with matching indexes, which the
 * sale refresh walks.
 */
#include "shop/ShopListView.h"

#include <stdexcept>
#include <string>

#include "core/TransformExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

namespace popshop {
namespace {

// An empty container placed and laid out like `content`, beside it.
engine::ui::RectTransform& ContainerLike(engine::ui::RectTransform& content, const std::string& name) {
    // Created under the same parent, so the copied anchors, pivot and offset place it where the
    // original is.
    auto& object = engine::GameObject::Create(name, content.parent());
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.SetAnchors(content.anchorMin(), content.anchorMax());
    rect.SetPivot(content.pivot());
    rect.SetSizeDelta(content.sizeDelta());
    rect.SetAnchoredPosition(content.anchoredPosition());
    if (auto* source = content.gameObject().GetComponent<engine::ui::VerticalLayoutGroup>()) {
        auto& layout = object.AddComponent<engine::ui::VerticalLayoutGroup>();
        layout.padding = source->padding;
        layout.childAlignment = source->childAlignment;
        layout.spacing = source->spacing;
        layout.childForceExpandWidth = source->childForceExpandWidth;
        layout.childForceExpandHeight = source->childForceExpandHeight;
        layout.childControlWidth = source->childControlWidth;
        layout.childControlHeight = source->childControlHeight;
    }
    if (auto* source = content.gameObject().GetComponent<engine::ui::ContentSizeFitter>()) {
        auto& fitter = object.AddComponent<engine::ui::ContentSizeFitter>();
        fitter.horizontalFit = source->horizontalFit;
        fitter.verticalFit = source->verticalFit;
    }
    return rect;
}

}  // namespace

void ShopListView::Awake() {
    auto* scroll = scrollRect.get();
    auto* content = scroll ? scroll->content.get() : nullptr;
    if (content) {
        // Rows already in the scene's content go first. The content is then the container
        // AddItemView uses or copies, so Awake has to run before it.
        TransformExtensions::DestroyAllChildrens(*content);
        tabs.emplace_back(ItemCategory::Recipe, engine::Handle<engine::ui::RectTransform>(*content));
    }
    // The header holds this callback, so it goes through a handle and does nothing once the list
    // is gone.
    if (auto* header = headerView.get())
        header->tabviewfreshSale = [self = engine::Handle<ShopListView>(*this)](bool sale) {
            if (auto* list = self.get()) list->RefreshItemviews(sale);
        };
}

void ShopListView::Start() {
    auto* header = headerView.get();
    if (!header) return;
    header->Tab()
        .Subscribe([this](ItemCategory selected) {
            for (auto& [tab, container] : tabs)
                if (auto* c = container.get()) c->gameObject().SetActive(tab == selected);
            // A tab whose container was not made yet leaves the scroll area on its former content,
            // which the loop above has hidden.
            if (auto* c = Container(selected); c && scrollRect) scrollRect.get()->SetContent(c);
            ForceRebuildContent();
        })
        .AddTo(*this);
}

void ShopListView::SetTab(ItemCategory category) {
    if (auto* header = headerView.get()) header->SetTab(category);
}

ItemCategory ShopListView::TabOf(const ShopData& row) {
    switch (row.Category()) {
        case ItemCategory::Material: return ItemCategory::Material;
        case ItemCategory::Recipe:
        case ItemCategory::Pan: return ItemCategory::Recipe;
        default: break;
    }
    throw std::out_of_range("category: " + std::to_string(row.category) + " of shop row " + std::to_string(row.id) +
                            " has no tab");
}

// Null for a tab without a container, and also when the container has been destroyed.
engine::ui::RectTransform* ShopListView::Container(ItemCategory tab) const {
    for (const auto& [category, container] : tabs)
        if (category == tab) return container.get();
    return nullptr;
}

ShopItemView& ShopListView::AddItemView(const std::shared_ptr<ShopData>& shopData) {
    // Worked out first, so a category without a tab throws before a container or view is made.
    const ItemCategory tab = TabOf(*shopData);
    auto* container = Container(tab);
    // The first Material row comes through here, since Awake registers a container for Recipe
    // alone.
    if (!container) {
        auto* content = Container(ItemCategory::Recipe);
        if (!content) throw std::logic_error("ShopListView: the list has no content container");
        container = &ContainerLike(*content, "Container" + std::to_string(static_cast<int>(tab)));
        tabs.emplace_back(tab, engine::Handle<engine::ui::RectTransform>(*container));
    }
    if (!itemViewPrefab) throw std::logic_error("ShopListView: no row template");
    auto& row = engine::Object::Instantiate(*itemViewPrefab, container);
    auto* view = row.GetComponent<ShopItemView>();
    if (!view) throw std::logic_error("ShopListView: the row template has no ShopItemView");
    m_itemViews.emplace_back(*view);
    // Pushed together with the view, since RefreshItemviews pairs the two lists by index.
    m_itemDatas.push_back(shopData);
    return *view;
}

void ShopListView::RefreshItemviews(bool sale) {
    for (std::size_t i = 0; i < m_itemViews.size(); ++i) {
        auto* view = m_itemViews[i].get();
        // Destroyed views are skipped and not erased, which keeps the indexes in step.
        if (!view || !view->Data()) continue;
        if (sale) view->RefashItem(m_itemDatas[i], true);
        else view->SetData(view->Data(), false);
    }
}

void ShopListView::ForceRebuildContent() {
    auto* header = headerView.get();
    auto* scroll = scrollRect.get();
    auto* container = header ? Container(header->Tab().Value()) : nullptr;
    if (!container || !scroll) return;
    // Laid out before scrolling, because the scroll position is a share of the content height,
    // which new rows change.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    scroll->SetVerticalNormalizedPosition(1.f);
}

}  // namespace popshop
