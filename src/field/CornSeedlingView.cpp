/*
 * Picks the stage view that matches a rank and passes stage changes on to it. SetView has to come
 * first, because it sets the current view that ChangeState uses; until then ChangeState does
 * nothing.
 */
#include "field/CornSeedlingView.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace popshop {

CornSeedlingStageView& CornSeedlingView::GetStageView(CornFieldRank rank) {
    const engine::Handle<CornSeedlingStageView>* views[] = {&seedling1, &seedling2, &seedling3};
    const int index = static_cast<int>(rank);
    // The switching runs before the checks, so a bad rank or an unset view throws with the other
    // views already inactive. Rank value 1 activates seedling2.
    for (int i = 0; i < 3; ++i)
        if (auto* view = views[i]->get()) view->gameObject().SetActive(i == index);
    if (index < 0 || index > 2) throw std::out_of_range("rank: " + std::to_string(index) + " is not a field rank");
    auto* view = views[index]->get();
    if (!view) throw std::logic_error("the seedling has no stage view for rank " + std::to_string(index));
    return *view;
}

void CornSeedlingView::SetView(CornFieldRank rank, SeedlingStage stage) {
    auto& view = GetStageView(rank);
    // Reached only if GetStageView did not throw, so after a failure the handle still names the
    // former view.
    currentSeedling_ = view;
    view.SetView(stage);
}

void CornSeedlingView::ChangeState(SeedlingStage stage) {
    if (auto* view = currentSeedling_.get()) view->ChangeState(stage);
}

void CornSeedlingView::EffectGrowth() {
    if (!growingArrowPrefab) return;
    auto& arrow = engine::Object::Instantiate(*growingArrowPrefab, &transform());
    engine::Object::Destroy(&arrow, GrowthEffectSeconds);
}

}  // namespace popshop
