// The title screen's shop front: the player's decorations on the stall and passers-by walking
// along the street, each a walker of the title's own with a look from the title's own list.
// Fills the title's hooks (Title::SpawnWalker, Title::SetAllItem).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
struct ObjectTemplate;
}

namespace popshop {

class CustomerData;
class MarketView;
class Title;

class TitleShopFront : public engine::Component {
public:
    engine::Handle<CustomerData> customerData;
    const engine::ObjectTemplate* customerControllerPrefab = nullptr;
    engine::Handle<MarketView> marketView;

    // One passer-by: the shop floor rolls its order, this front's list gives its look.
    void SpawnWalker();
    void SetAllItem();

    // Points the title's hooks at the TitleShopFront on the title's object, and lets the title
    // scene build its street with BuildStreet.
    static void InstallTitleHooks();
    // The title's street under the scene camera: the backdrop, the player's stall, the brothers,
    // the passers-by's looks and this front, on a new object "Title".
    static engine::GameObject& BuildStreet();
};

}  // namespace popshop
