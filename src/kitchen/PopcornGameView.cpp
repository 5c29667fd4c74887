// The stove, the marks and the hint following the mini-game's state and the pan's heat.
#include "kitchen/PopcornGameView.h"

#include <stdexcept>

#include "core/GameObjectExtensions.h"
#include "kitchen/RecipeMaterials.h"
#include "shell/SoundManager.h"

namespace popshop {

// Switches the objects around the pan on and off. ChangeUI sets them for a whole state through the
// smaller Change methods, while ChangeCharacterState is also called directly when the heat
// changes. Playing and Result do not set everything, so the order Guide, Playing, Result matters:
// Playing leaves the steam as Guide hid it, and Result relies on Playing having hidden the hint.
void PopcornGameView::SetPan(const engine::ObjectTemplate* pan) { RecipeMaterials::ShowIcon(panImageTarget.get(), pan); }

void PopcornGameView::ChangeUI(GameState state) {
    // Sound is optional: without a SoundManager the visuals still change.
    auto* sound = SoundManager::ExistsInstance() ? &SoundManager::Instance() : nullptr;
    switch (state) {
        case GameState::TutorialBeforeGuide:
        case GameState::Guide:
            if (sound) sound->StopSELoop(BakeLoop);
            ChangeGuideState(state == GameState::Guide);
            ChangeFireState(false);
            ChangeStreamState(false);
            // Clears both marks, because Cold shows neither sweat nor flower.
            ChangeCharacterState(ThermalCondition::Cold);
            return;
        case GameState::Playing:
            if (sound) sound->PlaySELoop(BakeLoop, 1.f, 1.f);
            ChangeGuideState(false);
            ChangeFireState(true);
            return;
        case GameState::Result:
            if (sound) sound->StopSELoop(BakeLoop);
            ChangeFireState(false);
            ChangeStreamState(true);
            ChangeCharacterState(ThermalCondition::Cold);
            return;
    }
    throw std::out_of_range("state: " + ToString(state));
}

void PopcornGameView::ChangeCharacterState(ThermalCondition condition) {
    // The three members share one body; the switch is there so that a value outside them reaches
    // the throw.
    switch (condition) {
        case ThermalCondition::Cold:
        case ThermalCondition::Yellow:
        case ThermalCondition::Hot:
            GameObjectExtensions::SetActive(characterSweat, condition == ThermalCondition::Hot);
            GameObjectExtensions::SetActive(characterFlower, condition == ThermalCondition::Yellow);
            return;
    }
    throw std::out_of_range("condition: " + ToString(condition));
}

void PopcornGameView::ChangeFireState(bool on) {
    // Only switching on makes the switch sound; switching off, as Guide and Result do, is silent
    // here.
    if (on && SoundManager::ExistsInstance()) SoundManager::Instance().PlaySE(SwitchSound, 0, 1.f, 1.f);
    GameObjectExtensions::SetActive(onToggle, on);
    GameObjectExtensions::SetActive(fire, on);
    GameObjectExtensions::SetActive(oilEffect, on);
    GameObjectExtensions::SetActive(offToggle, !on);
}

void PopcornGameView::ChangeGuideState(bool shown) { GameObjectExtensions::SetActive(startingGuide, shown); }
void PopcornGameView::ChangeStreamState(bool shown) { GameObjectExtensions::SetActive(streamEffect, shown); }

}  // namespace popshop
