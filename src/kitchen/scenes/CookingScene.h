// The Cooking scene's pan area: the camera over the stove top, the pan with its walls, throw area,
// basket and three lids, the area it may be dragged in, the kernels' spawn point, the topping
// view over the pan, the kernel manager, the temperature control and its gauge. The mini-game's
// controller wires these pieces together and drives a play.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "kitchen/CornManager.h"
#include "kitchen/PanColliderChanger.h"
#include "kitchen/PanController.h"
#include "kitchen/ThermalControl.h"
#include "kitchen/ThermoMeter.h"
#include "kitchen/ToppingView.h"

namespace popshop {

struct PanArea {
    engine::Handle<CornManager> cornManager;
    engine::Handle<ThermalControl> thermalControl;
    engine::Handle<ThermoMeter> thermoMeter;
    engine::Handle<PanColliderChanger> panColliderChanger;
    engine::Handle<ToppingView> toppingView;
    engine::Handle<PanController> panController;
    engine::Handle<engine::Transform> panImageTarget;  // parent of the chosen pan's picture
    engine::Handle<engine::GameObject> gauge;          // shown while playing
    engine::Handle<engine::ui::RectTransform> canvas;  // the screen canvas over the pan
};

PanArea BuildPanArea(engine::Scene& scene);
void BuildCookingScene(engine::Scene& scene);

// The kitchen's scenes and object templates, and its answers to the shell (the automatic
// cooker's badge, the waiting stock moved in at start-up).
void RegisterKitchen();

}  // namespace popshop
