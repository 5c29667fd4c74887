// The cooking road's dialogs over the kitchen: the recipe list (scene Recipe) and a recipe's
// detail with the pan choice (scene RecipeChoice).
#include "kitchen/scenes/RecipeScenes.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "kitchen/PanSelector.h"
#include "kitchen/RecipeDetailView.h"
#include "kitchen/RecipeSelectDialog.h"
#include "kitchen/templates/KitchenTemplates.h"
#include "shell/scenes/DialogFrame.h"
#include "shell/scenes/ShellUi.h"

namespace popshop {
namespace {

using namespace ui;

// Builds the two dialogs on a common pattern: MakeDialogFrame supplies window and backdrop, the
// dialog component goes onto the window, and its fields receive the widgets made here. Texts that
// depend on the recipe or pan start empty, and their icons are bare rects handed over as targets
// for the components to fill. Some widgets of the detail dialog share one place, and the component
// holds both so that it can choose between them.
const engine::Color kBrown = Hex("#5a3212");
const engine::Color kPriceBrown = Hex("#b5651d");
// Anchors at half height on the left and right edge; offsets from kLeft go inward with a positive
// x, those from kRight with a negative x.
constexpr engine::Vector2 kLeft{0.f, 0.5f}, kRight{1.f, 0.5f};
// The list uses 120 and the detail 120 + 10 = 130, so the detail lies over the list when both are
// open.
constexpr int kDialogOrder = 120;

// A list that scrolls under a mask, its content laid out top down.
engine::ui::ScrollRect& BuildList(engine::ui::RectTransform& window, const Place& place) {
    auto& view = MakeRect(window, "List", place);
    view.gameObject().AddComponent<engine::ui::RectMask2D>();
    // Fully transparent, so it draws nothing, but it gives the pointer a surface: a drag that
    // begins in a gap between rows still reaches the list.
    view.gameObject().AddComponent<engine::ui::Image>().color = engine::Color(1.f, 1.f, 1.f, 0.f);
    return VerticalScrollList(view, place.size.x, 12.f, 6, 12);
}

// One line of the detail's materials: an icon, the held / needed amount.
engine::ui::Text& MaterialLine(engine::Transform& parent, const std::string& name, float y,
                               engine::Handle<engine::Transform>* iconTarget, const char* sprite) {
    auto& line = MakeRect(parent, name, {Top, {0.f, y}, {520.f, 70.f}});
    Picture(line, "Back", "Shop/Row/Stock", {Center, {0.f, 0.f}, {520.f, 66.f}}).raycastTarget = false;
    // With a target pointer the icon is an empty rect for the dialog to fill, and `sprite` is not
    // read; without one the fixed sprite is drawn. A caller therefore passes one of the two and
    // null for the other.
    if (iconTarget) *iconTarget = &MakeRect(line, "Icon", {kLeft, {16.f, 0.f}, {60.f, 60.f}}).transform();
    else Still(line, "Icon", sprite, {kLeft, {16.f, 0.f}, {60.f, 60.f}});
    return Label(line, "Amount", "", {kRight, {-24.f, 0.f}, {300.f, 60.f}}, 32, kBrown, engine::TextAnchor::MiddleRight);
}

PanSelector& BuildPanSelector(engine::ui::RectTransform& window, float y) {
    auto& area = MakeRect(window, "PanSelector", {Top, {0.f, y}, {560.f, 190.f}});
    Picture(area, "Back", "Shop/Row/Panel", {Center, {0.f, 0.f}, {560.f, 190.f}}).raycastTarget = false;
    auto& selector = area.gameObject().AddComponent<PanSelector>();
    // The pieces share the 560 units of width: left arrow 10 to 74, icon 86 to 206, texts 216 to
    // 476, right arrow 486 to 550. Widening one means shifting its neighbours.
    selector.prevPanButton = &MakeButton(area, "PrevPanButton", "UI/Common/Button_Round", "<", {kLeft, {10.f, 0.f}, {64.f, 64.f}}, 36);
    selector.nextPanButton = &MakeButton(area, "NextPanButton", "UI/Common/Button_Round", ">", {kRight, {-10.f, 0.f}, {64.f, 64.f}}, 36);
    selector.panIconTarget = &MakeRect(area, "Icon", {kLeft, {86.f, 0.f}, {120.f, 120.f}}).transform();
    selector.panName = &Label(area, "Name", "", {TopLeft, {216.f, -18.f}, {260.f, 50.f}}, 32, kBrown, engine::TextAnchor::MiddleLeft);
    selector.panText = &Label(area, "Text", "", {TopLeft, {216.f, -70.f}, {260.f, 104.f}}, 22, Hex("#7a5232"),
                              engine::TextAnchor::UpperLeft);
    return selector;
}

}  // namespace

void BuildRecipeScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/RecipeTitle", {700.f, 1080.f}, kDialogOrder);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<RecipeSelectDialog>();
    dialog.backgroundAnimator = frame.backdrop;
    dialog.closeButton = &MakeCloseCross(w);
    // Starts 120 below the window's top to clear the title and ends at 120 + 930 = 1050, which
    // leaves 30 of the 1080 free.
    Place list{Top, {0.f, -120.f}, {660.f, 930.f}};
    dialog.scrollRect = &BuildList(w, list);
    // The rows are not built here; the dialog gets their template. The lookup happens while the
    // scene is built, so the template has to be registered before that.
    dialog.recipePrefab = engine::ObjectTemplates::Find(KitchenTemplatePaths::RecipeView);
}

void BuildRecipeChoiceScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/RecipeChoiceTitle", {640.f, 1100.f}, kDialogOrder + 10);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<RecipeDetailView>();
    dialog.backgroundAnimator = frame.backdrop;

    Still(w, "IconBack", "Shop/Row/IconBack", {TopLeft, {40.f, -120.f}, {160.f, 160.f}});
    // Centred on its 160 backing: 10 further in on both axes and 140 wide leaves a rim of 10 all
    // round.
    dialog.flavorImageTarget = &MakeRect(w, "Icon", {TopLeft, {50.f, -130.f}, {140.f, 140.f}}).transform();
    dialog.flavorName = &Label(w, "Name", "", {TopLeft, {222.f, -122.f}, {380.f, 56.f}}, 38, kBrown, engine::TextAnchor::MiddleLeft);
    auto& price = MakeRect(w, "Price", {TopLeft, {222.f, -184.f}, {200.f, 48.f}});
    Still(price, "Coin", "UI/Common/Icon_Coin", {kLeft, {0.f, 0.f}, {42.f, 42.f}});
    dialog.flavorPrice = &Label(price, "Value", "", {kLeft, {52.f, 0.f}, {90.f, 48.f}}, 32, kPriceBrown, engine::TextAnchor::MiddleLeft);
    dialog.flavorVolumeObject =
        &TermLabel(price, "PerUnit", "UI/RecipeChoicePerUnit", {kRight, {0.f, 0.f}, {90.f, 48.f}}, 24, kBrown).gameObject();
    auto& volume = MakeRect(w, "Volume", {TopLeft, {222.f, -184.f}, {380.f, 48.f}});
    TermLabel(volume, "Label", "UI/RecipeChoiceVolume", {kLeft, {0.f, 0.f}, {240.f, 48.f}}, 28, kBrown,
              engine::TextAnchor::MiddleLeft);
    dialog.flavorVolume = &Label(volume, "Value", "", {kRight, {0.f, 0.f}, {120.f, 48.f}}, 32, kBrown, engine::TextAnchor::MiddleRight);
    auto& stock = MakeRect(w, "Stock", {TopLeft, {222.f, -236.f}, {380.f, 44.f}});
    dialog.flavorStock = &Label(stock, "Value", "", {kLeft, {0.f, 0.f}, {380.f, 44.f}}, 26, Hex("#7a5232"),
                                engine::TextAnchor::MiddleLeft);
    dialog.flavorText = &Label(w, "Text", "", {Top, {0.f, -296.f}, {560.f, 80.f}}, 24, Hex("#7a5232"));

    TermLabel(w, "MaterialsTitle", "UI/RecipeChoiceMaterials", {Top, {0.f, -386.f}, {520.f, 40.f}}, 28, kBrown,
              engine::TextAnchor::MiddleLeft);
    // The three material rows start at -430, -508 and -586, a step of 78 for a height of 70, so 8
    // stay free between them. Corn has a fixed icon; the other two are filled by the dialog.
    dialog.cornAmountText = &MaterialLine(w, "Corn", -430.f, nullptr, "Field/Corn/Cob");
    dialog.flavor1AmountText = &MaterialLine(w, "Material1", -508.f, &dialog.flavor1IconTarget, nullptr);
    // The third row gets a wrapper so that backing, icon and amount can be hidden together through
    // flavor2View. The wrapper carries the -586, which is why the line inside it sits at 0.
    auto& third = MakeRect(w, "Material2View", {Top, {0.f, -586.f}, {520.f, 70.f}});
    dialog.flavor2AmountText = &MaterialLine(third, "Material2", 0.f, &dialog.flavor2IconTarget, nullptr);
    dialog.flavor2View = &third.gameObject();

    dialog.panSelector = &BuildPanSelector(w, -676.f);
    // Takes exactly the pan selector's place and is created after it, so it covers the selector
    // while active. Both are built active; the dialog has to hide the one that does not apply.
    auto& caution = Picture(w, "TankCaution", "Shop/Row/Panel", {Top, {0.f, -676.f}, {560.f, 190.f}});
    TermLabel(caution.transform(), "Text", "UI/RecipeChoiceTankCaution", {Center, {0.f, 0.f}, {500.f, 160.f}}, 30,
              Hex("#e94f37"));
    dialog.tankCaution = &caution.gameObject();

    dialog.cancelButton =
        &TermButton(w, "CancelButton", "UI/Common/Button_Gray", "UI/CommonClose", {Bottom, {-150.f, 34.f}, {240.f, 100.f}});
    dialog.nextButton =
        &TermButton(w, "NextButton", "UI/Common/Button_Green", "UI/RecipeChoiceCook", {Bottom, {150.f, 34.f}, {240.f, 100.f}});
    // Has the same place, size and caption as the green button, so swapping the two looks like one
    // button turning gray. Change the place of both together.
    auto& disabled =
        TermButton(w, "DisabledNextButton", "UI/Common/Button_Gray", "UI/RecipeChoiceCook", {Bottom, {150.f, 34.f}, {240.f, 100.f}});
    dialog.disabledNextButton = &disabled;
}

}  // namespace popshop
