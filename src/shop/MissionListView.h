// The mission dialog's list: the Normal and Daily tabs and one row container per tab inside the
// scroll view. Switching tabs shows that tab's container, makes it the scroll view's content and
// scrolls it to the top; the slider scroll bar shows on the Normal tab only and the Daily tab
// does not scroll.
#pragma once
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shop/MissionData.h"
#include "shop/MissionTabView.h"
#include "shop/MissionView.h"

namespace popshop {

class MissionListView : public engine::Component {
public:
    engine::Handle<MissionTabView> normalTab, dailyTab;
    engine::Handle<engine::ui::ScrollRect> scrollRect;
    engine::Handle<engine::GameObject> scrollViewSlider;
    // Row templates (their root carries a MissionView) and the template of a tab's row container
    // (an empty column laid out like the scroll view's content).
    const engine::ObjectTemplate* itemViewPrefab = nullptr;
    const engine::ObjectTemplate* dailyCompleteItemViewPrefab = nullptr;
    const engine::ObjectTemplate* containerPrefab = nullptr;

    // The tab shown; a new subscriber hears the current one at once.
    engine::Observable<MissionCategory> SelectedTab() const { return selectedTab_.AsObservable(); }
    MissionCategory CurrentTab() const { return selectedTab_.Value(); }

    // A new row at the end of the row's tab. The returned view is good for this frame; keep a
    // Handle beyond it.
    MissionView* AddItemView(const MissionData& data);
    MissionView* AddDailyCompleteItemView();
    // The tab's rows in shown order, good for this frame (the rows of a reset list are gone).
    std::vector<MissionView*> Rows(MissionCategory category);
    // Destroys every row of that tab (nothing when it has none yet).
    void ResetItemList(MissionCategory category);
    // Shows the tab, notifying even when it is already the one shown.
    void SetTab(MissionCategory category);
    // The tab's badge; a category other than Normal and Daily is an out-of-range error.
    void SetIndicator(MissionCategory category, bool active);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::ui::RectTransform* ContainerOf(MissionCategory category);
    MissionView* AddRow(MissionCategory category, const engine::ObjectTemplate* prefab);
    void ShowTab(MissionCategory tab);

    engine::ReactiveProperty<MissionCategory> selectedTab_{MissionCategory::None};
    std::vector<std::pair<MissionCategory, engine::Handle<engine::ui::RectTransform>>> tabs_;
};

}  // namespace popshop
