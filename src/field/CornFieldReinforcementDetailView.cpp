/*
 * Reads the cached upgrade type and its step, fills the one matching look, and runs the step's
 * purchase closure on the first buy press. Start depends on the list having cached both values
 * before this scene loads. The purchase and release buttons share one click stream, since only
 * their appearance differs. Closing without buying leaves the list open, whereas buying takes down
 * both scenes.
 */
#include "field/CornFieldReinforcementDetailView.h"

#include "core/Const.h"
#include "core/LocalCacheManager.h"
#include "core/ScriptLocalization.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/base/CompositeFormat.h"
#include "engine/rx/Rx.h"
#include "field/CornFieldReinforcement.h"
#include "field/MachineUpgradeView.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"

namespace popshop {

// Loads the type first because it decides which struct lies under the shared data tag. The
// purchase is copied out of the step, so the click handler no longer depends on the cache.
void CornFieldReinforcementDetailView::Start() {
    const auto type = LocalCacheManager::Load<CornFieldUpgradeType>(CornFieldReinforcement::CornFieldReinforcementDataTypeTag);
    std::function<void()> buy;
    if (type == CornFieldUpgradeType::Machine) {
        const auto step = LocalCacheManager::Load<MachineReinforcementData>(CornFieldReinforcement::CornFieldReinforcementDataTag);
        SetMachineData(step.level, step.price);
        buy = step.buy;
    } else {
        const auto step = LocalCacheManager::Load<FieldReinforcementData>(CornFieldReinforcement::CornFieldReinforcementDataTag);
        SetFieldData(step.line, step.price, static_cast<PlantLineType>(static_cast<int>(type) - 1));
        buy = step.buy;
    }

    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] {
            // Names only this scene, so the list underneath stays and another entry can be chosen.
            DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::ReinforcementDetail);
        });
    // A button that is not assigned is left out, so a layout with just one of the two still works.
    std::vector<engine::Observable<engine::Unit>> buttons;
    for (auto* button : {purchaseButton.get(), releaseButton.get()})
        if (button) buttons.push_back(OnClickAsObservable(*button));
    // Merging before taking the first click makes it the first across both buttons, so the
    // purchase is not started once by each.
    DialogClosing::OnFirstClick(*this, engine::rx::Merge(buttons), [this, buy] {
        // Locks both buttons before paying, as the dialog stays visible while its closing
        // animation plays.
        for (auto* button : {purchaseButton.get(), releaseButton.get()})
            if (button) button->SetInteractable(false);
        // Runs while both scenes are still loaded, so the list can redraw and the field can
        // rebuild. The closure returns nothing, so the dialog closes whatever the outcome.
        if (buy) buy();
        // The final step captures nothing from this component, because unloading the first scene
        // destroys it before the second is unloaded.
        DialogClosing::Close(*this, transform().parent(), backgroundAnimator, {}, [] {
            TransitionManager::Instance().UnloadScene(GameScenes::ReinforcementDetail);
            TransitionManager::Instance().UnloadScene(GameScenes::Reinforcement);
        });
    });
}

// Compares object pointers, so exactly the look passed in is switched on; a null argument hides
// all that are assigned.
void CornFieldReinforcementDetailView::ShowLook(engine::GameObject* shown) {
    for (auto* look : {reinforceObject.get(), releaseObject.get(), machineObject.get()})
        if (look) look->SetActive(look == shown);
}

void CornFieldReinforcementDetailView::SetFieldData(const std::optional<PlantLineData>& line, int price,
                                                    PlantLineType lineType) {
    // A locked line has no current rank, so this branch must return before the next rank and the
    // yields are looked up.
    if (!line) {
        ShowLook(releaseObject.get());
        if (auto* button = releaseButton.get()) button->gameObject().SetActive(true);
        if (auto* button = purchaseButton.get()) button->gameObject().SetActive(false);
        if (auto* text = releasePriceText.get()) text->SetText(std::to_string(price));
        if (auto* text = messageText.get()) text->SetText(ScriptLocalization::UI::CornFiledUpgradePopup());
        return;
    }
    ShowLook(reinforceObject.get());
    if (auto* button = purchaseButton.get()) button->gameObject().SetActive(true);
    if (auto* button = releaseButton.get()) button->gameObject().SetActive(false);
    if (auto* text = reinforcePriceText.get()) text->SetText(std::to_string(price));
    const FieldUpgradeRows::Rows rows = FieldUpgradeRows::Load();
    const auto type = FieldUpgradeData::PlantTypeToUpgradeType(lineType);
    // Throws for Rank3; the list keeps such a line from getting here by giving it no tap
    // subscription.
    const CornFieldRank next = CornFieldReinforcement::GetNextRank(line->Level);
    if (auto* view = currentSeedling.get()) view->SetSeedling(line->Level);
    if (auto* view = nextSeedling.get()) view->SetSeedling(next);
    // A yield of 2 reads as x2. The sign after this one uses the same rows with the next rank, so
    // the two can be compared directly.
    if (auto* text = currentSignBoard.get())
        text->SetText(engine::Format(SigbBoardFormat, FieldUpgradeRows::LineYield(rows, type, static_cast<int>(line->Level))));
    if (auto* text = nextSignBoard.get())
        text->SetText(engine::Format(SigbBoardFormat, FieldUpgradeRows::LineYield(rows, type, static_cast<int>(next))));
    if (auto* text = messageText.get()) text->SetText(ScriptLocalization::UI::CornFieldReleasePopup());
}

// Needs a level below the worksheet's top, because the icon and yield of level + 1 are shown too.
// The list returns before offering a step at the top.
void CornFieldReinforcementDetailView::SetMachineData(int level, int price) {
    ShowLook(machineObject.get());
    if (auto* button = purchaseButton.get()) button->gameObject().SetActive(true);
    if (auto* button = releaseButton.get()) button->gameObject().SetActive(false);
    const FieldUpgradeRows::Rows rows = FieldUpgradeRows::Load();
    // At level 2 the left icon comes from row 2 and the right one from row 3; the two yield texts
    // below follow the same pairing.
    MachineUpgradeView::ShowMachineIcon(currentMachineImage.get(),
                                        FieldUpgradeRows::Find(rows, CornFieldUpgradeType::Machine, level));
    MachineUpgradeView::ShowMachineIcon(nextMachineImage.get(),
                                        FieldUpgradeRows::Find(rows, CornFieldUpgradeType::Machine, level + 1));
    if (auto* text = currentHarvestedText.get())
        text->SetText(engine::Format(harvestedTextFormat, FieldUpgradeRows::MachineYield(rows, level)));
    if (auto* text = nextHarvestedText.get())
        text->SetText(engine::Format(harvestedTextFormat, FieldUpgradeRows::MachineYield(rows, level + 1)));
    if (auto* text = machinePriceText.get()) text->SetText(std::to_string(price));
    if (auto* text = messageText.get()) text->SetText(ScriptLocalization::UI::CornFiledUpgradePopup());
}

}  // namespace popshop
