// The cooking road's object templates: a row of the recipe list (a RecipeView) and every
// flavour's large picture for the cooking result ("PopcornLargeIcons/").
#include "core/ProductPrefabNames.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/LayoutElement.h"
#include "kitchen/RecipeView.h"
#include "kitchen/templates/KitchenTemplates.h"
#include "shell/scenes/ShellUi.h"
#include "shell/templates/IconTemplate.h"

namespace popshop {
namespace {

using namespace ui;

// Builds a recipe row as a fixed tree of interface objects and hands the parts that vary to a
// RecipeView on its root. Recipe texts start empty and the flavour icons are bare rectangles,
// because the template belongs to no particular recipe. Children are added from back to front: the
// button panel first, the contents over it and the lock panel last. Registration also gives each
// name in ProductPrefabNames a large picture based on its normal icon path.
const engine::Color kBrown = Hex("#5a3212");
constexpr engine::Vector2 kLeft{0.f, 0.5f}, kRight{1.f, 0.5f};
constexpr float kLargePictureSize = 300.f;

// One material of a row: its icon and the amount a batch needs.
engine::ui::Text& Need(engine::Transform& parent, const std::string& name, float x,
                       engine::Handle<engine::Transform>* iconTarget, const char* sprite) {
    // Slots are 140 wide and the callers place them at 184, 334 and 484, which leaves a gap of 10
    // between neighbours.
    auto& slot = MakeRect(parent, name, {BottomLeft, {x, 14.f}, {140.f, 64.f}});
    // With iconTarget the caller gets an empty rectangle to fill later and sprite is ignored;
    // without it the fixed sprite is shown. A call therefore passes one of the two and null for
    // the other.
    if (iconTarget) *iconTarget = &MakeRect(slot, "Icon", {kLeft, {0.f, 0.f}, {60.f, 60.f}}).transform();
    else Still(slot, "Icon", sprite, {kLeft, {0.f, 0.f}, {60.f, 60.f}});
    return Label(slot, "Amount", "", {kRight, {0.f, 0.f}, {76.f, 60.f}}, 30, kBrown, engine::TextAnchor::MiddleLeft);
}

void BuildRecipeRow(engine::GameObject& root) {
    auto& row = root.AddComponent<engine::ui::RectTransform>();
    row.SetSizeDelta({RecipeRowWidth, RecipeRowHeight});
    auto& element = root.AddComponent<engine::ui::LayoutElement>();
    // The size is stated again for a parent layout group, which works from preferred sizes.
    element.preferredWidthValue = RecipeRowWidth;
    element.preferredHeightValue = RecipeRowHeight;
    auto& view = root.AddComponent<RecipeView>();

    // The row's panel is the button (and the first child, where the tutorial points).
    auto& panel = MakeButton(row, "DetailButton", "Shop/Row/Panel", "", {Center, {0.f, 0.f}, {RecipeRowWidth, RecipeRowHeight}});
    // Sliced drawing stretches the middle of the panel picture and keeps its corners undistorted.
    // The line relies on MakeButton putting an Image on the button's own object.
    panel.gameObject().GetComponent<engine::ui::Image>()->type = engine::ui::Image::Type::Sliced;
    view.detailButton = &panel;
    Still(row, "IconBack", "Shop/Row/IconBack", {kLeft, {16.f, 0.f}, {150.f, 150.f}});
    // The icon is 130 wide on a backing of 150 and starts 10 further right, so a margin of 10
    // remains on each side.
    view.flavorImageTarget = &MakeRect(row, "Icon", {kLeft, {26.f, 0.f}, {130.f, 130.f}}).transform();
    auto& name = Label(row, "Name", "", {TopLeft, {184.f, -16.f}, {280.f, 56.f}}, 34, kBrown, engine::TextAnchor::MiddleLeft);
    // The name lies over the button; taking it out of hit testing lets a press on it reach the
    // button.
    name.raycastTarget = false;
    view.flavorName = &name;
    auto& price = MakeRect(row, "Price", {TopRight, {-20.f, -18.f}, {150.f, 50.f}});
    Still(price, "Coin", "UI/Common/Icon_Coin", {kLeft, {0.f, 0.f}, {44.f, 44.f}});
    view.flavorPrice = &Label(price, "Value", "", {kRight, {0.f, 0.f}, {96.f, 50.f}}, 32, Hex("#b5651d"),
                              engine::TextAnchor::MiddleRight);
    view.cornAmountText = &Need(row, "Corn", 184.f, nullptr, "Field/Corn/Cob");
    view.flavor1AmountText = &Need(row, "Material1", 334.f, &view.flavor1IconTarget, nullptr);
    // The wrapper covers the whole row, so positions inside it count from the same corner and 484
    // continues the spacing of the other slots. Switching this one object off hides the second
    // material with its icon and amount.
    auto& third = MakeRect(row, "Material2View", {BottomLeft, {0.f, 0.f}, {RecipeRowWidth, RecipeRowHeight}});
    view.flavor2AmountText = &Need(third, "Material2", 484.f, &view.flavor2IconTarget, nullptr);
    view.flavor2View = &third.gameObject();

    // An alpha of 0.8 darkens the row but lets the recipe show through faintly.
    auto& lock = Picture(row, "LockPanel", "", {Center, {0.f, 0.f}, {RecipeRowWidth, RecipeRowHeight}},
                         engine::Color(0.2f, 0.12f, 0.05f, 0.8f));
    // A width of 640 - 40 = 600 keeps the text 20 away from either edge.
    view.lockPanelText = &Label(lock.transform(), "Text", "", {Center, {0.f, 0.f}, {RecipeRowWidth - 40.f, 80.f}}, 34,
                                engine::Color::white());
    view.lockPanel = &lock.gameObject();
}

}  // namespace

void RegisterRecipeTemplates() {
    engine::ObjectTemplates::Register(KitchenTemplatePaths::RecipeView, BuildRecipeRow);
    for (std::string_view prefab : ProductPrefabNames)
        RegisterIconTemplate("PopcornLargeIcons/" + std::string(prefab), "PopcornIcons/" + std::string(prefab),
                             {kLargePictureSize, kLargePictureSize});
}

}  // namespace popshop
