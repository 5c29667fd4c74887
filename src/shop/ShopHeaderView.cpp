/*
 * Keeps the selected tab in one reactive property that both tabs' looks follow: a click only sets
 * the property, and the subscription made in Start toggles the tabs. tabviewfreshSale must be set
 * before Start, which copies it into the material tab.
 */
#include "shop/ShopHeaderView.h"

namespace popshop {

void ShopHeaderView::Awake() { tab_.AddTo(*this); }

void ShopHeaderView::Start() {
    tab_.SetValue(ItemCategory::Material);
    tab_.Subscribe([this](ItemCategory selected) {
            if (auto* tab = materialTab.get()) tab->SetToggle(selected == ItemCategory::Material);
            if (auto* tab = recipeTab.get()) tab->SetToggle(selected == ItemCategory::Recipe);
        })
        .AddTo(*this);
    if (auto* tab = materialTab.get()) {
        tab->ClickObservable().Subscribe([this](engine::Unit) { tab_.SetValue(ItemCategory::Material); }).AddTo(*this);
        tab->freshSale = tabviewfreshSale;
    }
    if (auto* tab = recipeTab.get())
        tab->ClickObservable().Subscribe([this](engine::Unit) { tab_.SetValue(ItemCategory::Recipe); }).AddTo(*this);
}

}  // namespace popshop
