/*
 * Turns a grade, or a list of stocks, into shown and hidden objects and count texts. Each setter
 * works from its argument alone, remembers nothing between calls and passes over handles that are
 * unset. RaritySummaryView hands each count on to the RarityStockView of the same grade, and a
 * view whose grade is not in the list keeps the text it had.
 */
#include "field/RarityView.h"

#include "core/ScriptLocalization.h"

namespace popshop {

void RarityView::SetRarity(ProductRarity rarity) {
    const std::pair<ProductRarity, engine::Handle<engine::GameObject>*> grades[] = {
        {ProductRarity::Normal, &normalObject}, {ProductRarity::Yellow, &yellowObject},
        {ProductRarity::Copper, &copperObject}, {ProductRarity::Silver, &silverObject},
        {ProductRarity::Gold, &goldObject},     {ProductRarity::Rainbow, &rainbowObject}};
    // Hiding goes through the same call as showing, so the grade shown before needs no record.
    for (auto [grade, object] : grades)
        if (auto* shown = object->get()) shown->SetActive(grade == rarity);
}

void TankRarityView::SetHasRarity(const std::vector<ProductStockData>& stocks) {
    struct Lamp {
        ProductRarity grade;
        engine::Handle<engine::GameObject>*on, *off;
    };
    const Lamp lamps[] = {{ProductRarity::Normal, &normalOn, &normalOff}, {ProductRarity::Yellow, &yellowOn, &yellowOff},
                          {ProductRarity::Copper, &copperOn, &copperOff}, {ProductRarity::Silver, &silverOn, &silverOff},
                          {ProductRarity::Gold, &goldOn, &goldOff},       {ProductRarity::Rainbow, &rainbowOn, &rainbowOff}};
    for (const Lamp& lamp : lamps) {
        bool held = false;
        // Entries of one grade add up by or: Silver with stocks 0 and 3 is lit, Silver with 0
        // alone is not.
        for (const auto& entry : stocks) held |= entry.Rarity == lamp.grade && entry.Stock > 0;
        if (auto* on = lamp.on->get()) on->SetActive(held);
        if (auto* off = lamp.off->get()) off->SetActive(!held);
    }
}

void RarityStockView::SetText(int stock) {
    if (auto* text = normalText.get()) text->SetText(std::to_string(stock) + ScriptLocalization::UI::ManagementTankQuantityUnit());
}

void RaritySummaryView::SetHasRarity(const std::vector<std::pair<ProductRarity, int>>& grades) {
    for (const auto& [grade, stock] : grades)
        for (const auto& handle : rarityStockViews)
            if (auto* view = handle.get(); view && view->Rarity() == grade) {
                view->SetText(stock);
                // The first view of a grade takes the count; a second one would stay unwritten.
                break;
            }
}

}  // namespace popshop
