/*
 * Draws one plant line's entry in one of three states (locked, upgradable or at maximum) and
 * reports taps on it as a single stream. It decides nothing itself: the list picks the state,
 * supplies price and rows, and subscribes to the taps. SetButtonActive is separate from the state,
 * so an entry shows its price even when the coins do not suffice.
 */
#include "field/CornFieldReinforcementView.h"

#include <stdexcept>

#include "core/ScriptLocalization.h"
#include "engine/base/CompositeFormat.h"
#include "engine/rx/Rx.h"
#include "field/CornFieldReinforcement.h"
#include "shell/UiStreams.h"

namespace popshop {

// Buttons and their disabled looks are switched in opposite directions, so an entry that cannot be
// paid shows the look and offers nothing to tap.
void CornFieldReinforcementView::SetButtonActive(bool active) {
    for (auto* button : {dialogButton.get(), dialogButton2.get()})
        if (button) button->gameObject().SetActive(active);
    for (auto* look : {disableButton.get(), disableButton2.get()})
        if (look) look->SetActive(!active);
}

// Compares the addresses of the handle members, not the objects behind them. The argument must
// therefore be one of the three members itself; a copied handle would match none and hide every
// window.
void CornFieldReinforcementView::ShowOnly(const engine::Handle<engine::GameObject>& window) {
    for (auto* look : {&reinforcementWindow, &releaseWindow, &maxWindow})
        if (auto* object = look->get()) object->SetActive(look == &window);
}

void CornFieldReinforcementView::SetRelease(int price) {
    ShowOnly(releaseWindow);
    if (auto* text = releasePriceText.get()) text->SetText(std::to_string(price));
    if (auto* text = releaseText.get())
        text->SetText(GetPlantTypeText(lineType) + "\n" + ScriptLocalization::UI::CornFireldHarvestOne());
}

// The line must be below Rank3. GetNextRank throws otherwise, and by then the window has already
// been switched.
void CornFieldReinforcementView::SetReinforcement(const PlantLineData& line, int price, const FieldUpgradeRows::Rows& rows) {
    ShowOnly(reinforcementWindow);
    const CornFieldRank next = CornFieldReinforcement::GetNextRank(line.Level);
    const auto type = FieldUpgradeData::PlantTypeToUpgradeType(lineType);
    const int currentYield = FieldUpgradeRows::LineYield(rows, type, static_cast<int>(line.Level));
    const int nextYield = FieldUpgradeRows::LineYield(rows, type, static_cast<int>(next));
    if (auto* text = reinforcePriceText.get()) text->SetText(std::to_string(price));
    if (auto* view = currentSeedling.get()) view->SetSeedling(line.Level);
    if (auto* text = currentSignBoard.get()) text->SetText(engine::Format(SigbBoardFormat, currentYield));
    if (auto* view = nextSeedling.get()) view->SetSeedling(next);
    if (auto* text = nextSignBoard.get()) text->SetText(engine::Format(SigbBoardFormat, nextYield));
    // Describes the yield after the upgrade, so the next rank's yield has to be one that
    // GetHarvestText knows.
    if (auto* text = reinforceText.get()) text->SetText(GetHarvestText(nextYield));
}

// Touches neither prices nor buttons, as the list moves on to the next entry straight after this
// call.
void CornFieldReinforcementView::SetMax() { ShowOnly(maxWindow); }

// Each call builds a new stream over both buttons, and a tap on either one looks the same to the
// subscriber. The list's throttle therefore covers the pair together.
engine::Observable<engine::Unit> CornFieldReinforcementView::ButtonClickObserve() const {
    std::vector<engine::Observable<engine::Unit>> taps;
    for (auto* button : {dialogButton.get(), dialogButton2.get()})
        if (button) taps.push_back(OnClickAsObservable(*button));
    return engine::rx::Merge(taps);
}

// Only yields 1 to 3 have a text. A worksheet row with 4 would throw here and stop the list being
// built, so new yields need a case first.
std::string CornFieldReinforcementView::GetHarvestText(int yield) {
    switch (yield) {
        case 1: return ScriptLocalization::UI::CornFireldHarvestOne();
        case 2: return ScriptLocalization::UI::CornFireldHarvestTwo();
        case 3: return ScriptLocalization::UI::CornFireldHarvestThree();
    }
    throw std::out_of_range("yield: " + std::to_string(yield) + " has no harvest text");
}

// The throw catches numbers cast to PlantLineType that match none of the three lines.
std::string CornFieldReinforcementView::GetPlantTypeText(PlantLineType lineType) {
    switch (lineType) {
        case PlantLineType::Top: return ScriptLocalization::UI::CornFireldReleaseTop();
        case PlantLineType::Center: return ScriptLocalization::UI::CornFireldReleaseCenter();
        case PlantLineType::Bottom: return ScriptLocalization::UI::CornFireldReleaseBottom();
    }
    throw std::out_of_range("lineType: " + std::to_string(static_cast<int>(lineType)) + " is not a plant line");
}

}  // namespace popshop
