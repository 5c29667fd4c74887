// What the Cooking scene shows around the pan: the hint to touch the screen, the stove switch
// and its fire and oil, the steam over the pan at the result, the character's sweat (too hot)
// and flower (just right) marks, and the chosen pan's picture.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "kitchen/PopcornGameTypes.h"

namespace popshop {

class PopcornGameView : public engine::Component {
public:
    static inline const char* const BakeLoop = "se_cooking_corn_bake";
    static inline const char* const SwitchSound = "se_cooking_switch";

    engine::Handle<engine::GameObject> startingGuide;
    engine::Handle<engine::GameObject> onToggle, offToggle;
    engine::Handle<engine::GameObject> fire, oilEffect, streamEffect;
    engine::Handle<engine::GameObject> characterSweat, characterFlower;
    engine::Handle<engine::Transform> panImageTarget;

    // Replaces the pan's picture by a copy of the template (none: the target is only emptied).
    void SetPan(const engine::ObjectTemplate* pan);
    // std::out_of_range naming "state" for a non-member.
    void ChangeUI(GameState state);
    // std::out_of_range naming "condition" for a non-member.
    void ChangeCharacterState(ThermalCondition condition);
    void ChangeFireState(bool on);
    void ChangeGuideState(bool shown);
    void ChangeStreamState(bool shown);
};

}  // namespace popshop
