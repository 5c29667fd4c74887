// The stall's camera, backdrop and decoration places.
#include "market/scenes/StallScene.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "market/BrotherBlueView.h"
#include "market/Market.h"
#include "market/MarketCartView.h"
#include "market/MarketView.h"
#include "market/templates/MarketTemplates.h"
#include "shell/templates/TouchEffect.h"
#include "shell/scenes/WorldSprite.h"

namespace popshop::market {

namespace {

// The backdrop takes orders -15 to -10, with the kerb on -10 itself, so whatever should appear in
// front of the street needs a higher order.
constexpr int kBackOrder = -10;  // everything behind the stall
constexpr float kPackageScale = 0.45f;
// Indexed by row: with ten columns, these two heights serve positions 0 to 19, and a larger stock
// count would need another entry here.
constexpr float kCartRowY[] = {3.42f, 3.7f};  // the front and the back row on the counter
constexpr float kCartSpacing = 0.56f;
constexpr int kCartColumns = 10;

engine::SpriteRenderer& Tile(engine::Transform& parent, const std::string& name, const std::string& sprite,
                             engine::Vector3 centre, engine::Vector2 size, int order) {
    return world::Sprite(parent, name, sprite, centre, order, size);  // the tiles are 1 × 1 unit
}

// Makes an empty object that serves only as an anchor. The views keep pointers to the returned
// transform, which stays valid as long as its object stays under the floor.
engine::Transform& Place(engine::Transform& parent, const std::string& name, engine::Vector3 at) {
    auto& object = engine::GameObject::Create(name, &parent);
    object.transform().SetLocalPosition(at);
    return object.transform();
}

}  // namespace

engine::GameObject& BuildFloorCamera(engine::Transform* parent, float centreY, float halfHeight) {
    auto& object = engine::GameObject::Create("Main Camera", parent);
    object.transform().SetLocalPosition({0.f, centreY, -10.f});
    auto& camera = object.AddComponent<engine::Camera>();
    // This is half the visible height: 9.6 around a centre of 1 shows y from -8.6 to 10.6, and in
    // a 540 × 960 frame the half width is 9.6 × 540 / 960 = 5.4.
    camera.orthographicSize = halfHeight;
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = engine::Color{0.56f, 0.83f, 1.f, 1.f};
    // Starts from all layers and clears a single bit, so a layer added later is drawn by this
    // camera unless it is cleared here too.
    camera.cullingMask = ~(1u << TouchEffectLayer);
    return object;
}

// The bands overlap on purpose and the order decides which one shows. The pavement ends at y =
// -1.0 and the street begins at -1.15; the kerb, from -1.55 to -0.55 and one order higher, covers
// that gap. The street likewise reaches 0.35 below the grass's upper edge at -3. Moving or
// resizing one band means checking its neighbours.
void BuildStreetBackdrop(engine::Transform& floor) {
    auto& back = engine::GameObject::Create("Backdrop", &floor).transform();
    Tile(back, "Sky", "Market/Floor/Sky", {0.f, 10.f, 20.f}, {24.f, 20.f}, kBackOrder - 5);
    Tile(back, "Grass", "Market/Floor/Grass", {0.f, -9.f, 20.f}, {24.f, 12.f}, kBackOrder - 5);
    Tile(back, "Lawn", "Market/Floor/Grass", {0.f, 1.5f, 19.f}, {24.f, 3.f}, kBackOrder - 4);
    Tile(back, "HouseLeft", "Market/Floor/House", {-6.2f, 1.8f, 18.f}, {1.3f, 1.3f}, kBackOrder - 3);
    Tile(back, "HouseRight", "Market/Floor/House", {6.4f, 1.8f, 18.f}, {1.2f, 1.2f}, kBackOrder - 3);
    Tile(back, "TreeLeft", "Market/Floor/Tree", {-2.9f, 3.2f, 17.f}, {1.1f, 1.1f}, kBackOrder - 2);
    Tile(back, "TreeRight", "Market/Floor/Tree", {3.1f, 3.3f, 17.f}, {1.f, 1.f}, kBackOrder - 2);
    Tile(back, "Pavement", "Market/Floor/Pavement", {0.f, 0.15f, 15.f}, {24.f, 2.3f}, kBackOrder - 1);
    Tile(back, "Kerb", "Market/Floor/Kerb", {0.f, -1.05f, 15.f}, {24.f, 1.f}, kBackOrder);
    Tile(back, "Street", "Market/Floor/Street", {0.f, -2.25f, 15.f}, {24.f, 2.2f}, kBackOrder - 1);
}

// The view sits on the floor's own object while its five targets are children, so the places move
// with the floor.
MarketView& BuildStall(engine::Transform& floor) {
    auto& view = floor.gameObject().AddComponent<MarketView>();
    view.signBoardTarget = &Place(floor, "SignBoardTarget", SignBoardPlace);
    view.decoration1Target = &Place(floor, "Decoration1Target", Decoration1Place);
    view.cartTarget = &Place(floor, "CartTarget", CartPlace);
    view.stockTarget = &Place(floor, "StockTarget", StockPlace);
    view.decoration2Target = &Place(floor, "Decoration2Target", Decoration2Place);
    return view;
}

// Places are appended in ascending order, so an index into popcornPositions is the display
// position itself.
MarketCartView& BuildCart(engine::Transform& floor) {
    auto& cart = floor.gameObject().AddComponent<MarketCartView>();
    for (int position = 0; position < Market::ShopStockCount; ++position) {
        // Position 13 gives row 1 and column 3, hence x = (3 - 4.5) × 0.56 = -0.84, y = 3.7 and z
        // = 0.1. Subtracting 4.5 centres the ten columns, which run from -2.52 to 2.52.
        const int row = position / kCartColumns, column = position % kCartColumns;
        auto& place = Place(floor, "Package" + std::to_string(position),
                            {(static_cast<float>(column) - 4.5f) * kCartSpacing, kCartRowY[row], 0.1f * static_cast<float>(row)});
        place.SetLocalScale({kPackageScale, kPackageScale, 1.f});
        cart.popcornPositions.push_back(&place);
    }
    return cart;
}

BrotherBlueView& BuildBlueBrother(engine::Transform& floor) {
    auto& object = engine::GameObject::Create("BrotherBlue", &floor);
    object.transform().SetLocalPosition(BlueBrotherPlace);
    auto& blue = object.AddComponent<BrotherBlueView>();
    // The look must be registered before this runs; without it the brother's object and view still
    // exist, but no figure is made and the animator is not assigned here.
    if (const auto* look = engine::ObjectTemplates::Find(BlueBrotherLook)) {
        auto& placed = engine::Object::Instantiate(*look, &object.transform());
        blue.animator = placed.GetComponentInChildren<engine::Animator>();
    }
    return blue;
}

}  // namespace popshop::market
