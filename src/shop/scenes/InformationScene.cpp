// The information dialog: two tabs over one scroll view. The shop tab stacks the totals, the
// shop level with hearts and achievement, the customise level, the automatic cooker, and the
// grids of popcorn and materials held; the record tab is the list of history rows.
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "shell/scenes/DialogFrame.h"
#include "shell/scenes/ShellUi.h"
#include "shop/Information.h"
#include "shop/scenes/ShopScenes.h"
#include "shop/templates/InformationTemplates.h"

namespace popshop {
namespace {

using namespace ui;

// Builds the dialog's objects and gives the Information component handles to the parts it works
// on; value texts, grids and the record column start empty. Small helpers make the repeated
// pieces: blocks, term-and-value lines, self-sizing columns, two-column grids and tabs. Both tab
// columns lie at the same place in one masked viewport, so they are meant to be seen one at a
// time. Blocks appear on screen in the order in which they are added to their column, so moving a
// call moves the row.
const engine::Color kBrown = Hex("#5a3212");
const engine::Color kValue = Hex("#b5651d");
// Viewport, columns, blocks and grids share this width so that their edges line up; in the 690
// wide window it leaves 25 on either side.
constexpr float kListWidth = 640.f;

// A block of fixed height in the shop tab's column.
engine::ui::RectTransform& Block(engine::Transform& column, const std::string& name, float height,
                                 const std::string& sprite = "Shop/Info/Row") {
    // An empty sprite name gives a bare rectangle of the same place and size, which the headings
    // use to stand without a plate.
    auto& block = sprite.empty() ? MakeRect(column, name, {Top, {0.f, 0.f}, {kListWidth, height}})
                                 : static_cast<engine::ui::RectTransform&>(
                                       Picture(column, name, sprite, {Top, {0.f, 0.f}, {kListWidth, height}}).transform());
    auto& element = block.gameObject().AddComponent<engine::ui::LayoutElement>();
    // The column's layout group sets its children's heights, so the height given to the rectangle
    // would not hold by itself. Equal minimum and preferred values pin the block.
    element.preferredHeightValue = element.minHeightValue = height;
    return block;
}

// "Days in business ........ 12 days": a term on the left, a value on the right.
engine::ui::Text& Line(engine::Transform& block, const std::string& name, const std::string& term, float y) {
    TermLabel(block, name + "Label", term, {{0.f, 0.5f}, {24.f, y}, {360.f, 48.f}}, 28, kBrown,
              engine::TextAnchor::MiddleLeft);
    return Label(block, name, "", {{1.f, 0.5f}, {-24.f, y}, {240.f, 48.f}}, 30, kValue, engine::TextAnchor::MiddleRight);
}

// A column takes its height from its content: the group stacks the children and the fitter applies
// the preferred height, so the starting 100 does not last. Two blocks of 84 come to 84 + 12 + 84
// plus 22 of padding, 202 in all.
engine::ui::RectTransform& Column(engine::Transform& parent, const std::string& name) {
    auto& column = MakeRect(parent, name, {Top, {0.f, 0.f}, {kListWidth, 100.f}});
    auto& group = column.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    group.padding = {0, 0, 6, 16};
    group.spacing = 12.f;
    group.childControlHeight = true;
    group.childForceExpandHeight = false;
    auto& fitter = column.gameObject().AddComponent<engine::ui::ContentSizeFitter>();
    fitter.verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    return column;
}

// The layout group works out the height its rows need and reports it to the column, so a grid does
// without the LayoutElement of a block and pushes down what follows as it fills.
engine::ui::RectTransform& Grid(engine::Transform& column, const std::string& name) {
    auto& grid = MakeRect(column, name, {Top, {0.f, 0.f}, {kListWidth, StockRowHeight}});
    auto& layout = grid.gameObject().AddComponent<engine::ui::GridLayoutGroup>();
    layout.cellSize = {StockRowWidth, StockRowHeight};
    // The gap is whatever two cells leave of the list's width, which puts the cells flush with
    // both edges. Cells 310 wide would get a gap of 20; above 320 the gap turns negative and they
    // overlap.
    layout.spacing = {kListWidth - 2.f * StockRowWidth, 12.f};
    layout.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 2;
    return grid;
}

// The button and the marker share one place, and the marker, added later, is drawn over the
// button. Both handles are written straight into the caller's fields.
void BuildTab(engine::Transform& window, const std::string& name, const std::string& term, float x,
              engine::Handle<engine::ui::Button>& button, engine::Handle<engine::GameObject>& selected) {
    const Place place{Top, {x, -124.f}, {300.f, 76.f}};
    button = &TermButton(window, name, "Shop/Info/Tab", term, place, 30, kBrown);
    auto& marker = Picture(window, name + "Selected", "Shop/Info/TabSelected", place);
    marker.raycastTarget = false;
    TermLabel(marker.transform(), "Label", term, {Center, {0.f, 2.f}, {290.f, 70.f}}, 30, engine::Color::white());
    selected = &marker.gameObject();
}

}  // namespace

void BuildInformationScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/InformationTitle", {690.f, 1180.f}, 150);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<Information>();
    dialog.backgroundAnimator = frame.backdrop;
    dialog.closeButton = &MakeButton(w, "CloseButton", "UI/Common/Icon_Close", "", {TopRight, {-6.f, -6.f}, {72.f, 72.f}});
    // With a width of 300, centres at -156 and 156 leave a gap of 12 between the tabs.
    BuildTab(w, "ShopInfoButton", "UI/InformationTabShop", -156.f, dialog.shopInfoButton, dialog.shopInfoEnabled);
    BuildTab(w, "RecordButton", "UI/InformationTabRecord", 156.f, dialog.recordButton, dialog.recordEnabled);

    auto& viewport = MakeRect(w, "Viewport", {Top, {0.f, -214.f}, {kListWidth, 940.f}});
    viewport.gameObject().AddComponent<engine::ui::RectMask2D>();
    auto& scroll = viewport.gameObject().AddComponent<engine::ui::ScrollRect>();
    scroll.horizontal = false;
    dialog.scrollRect = &scroll;

    // The shop tab.
    auto& shop = Column(viewport, "ShopInfo");
    dialog.shopInfoObject = &shop;
    auto& totals = Block(shop, "Totals", 190.f);
    dialog.totalDayText = &Line(totals, "TotalDay", "UI/InformationTotalDays", 56.f);
    dialog.totalSalesText = &Line(totals, "TotalSales", "UI/InformationTotalSales", 0.f);
    dialog.totalCoinText = &Line(totals, "TotalCoin", "UI/InformationTotalCoins", -56.f);
    auto& level = Block(shop, "ShopLevel", 170.f);
    TermLabel(level, "Label", "UI/InformationShopLevel", {{0.f, 1.f}, {24.f, -14.f}, {300.f, 48.f}}, 28, kBrown,
              engine::TextAnchor::MiddleLeft);
    dialog.shopLevelText = &Label(level, "Level", "", {{0.f, 1.f}, {330.f, -14.f}, {120.f, 48.f}}, 32, Hex("#e94f37"),
                                  engine::TextAnchor::MiddleLeft);
    Picture(level, "Heart", "UI/Common/Icon_Heart", {{1.f, 1.f}, {-170.f, -16.f}, {44.f, 44.f}}).raycastTarget = false;
    dialog.progressText = &Label(level, "Progress", "", {{1.f, 1.f}, {-24.f, -14.f}, {140.f, 48.f}}, 30, kValue,
                                 engine::TextAnchor::MiddleRight);
    dialog.achievementText = &Label(level, "Achievement", "", {Bottom, {0.f, 18.f}, {590.f, 80.f}}, 30, kBrown);
    auto& customize = Block(shop, "Customize", 84.f);
    TermLabel(customize, "Label", "UI/InformationCustomize", {{0.f, 0.5f}, {24.f, 0.f}, {300.f, 48.f}}, 28, kBrown,
              engine::TextAnchor::MiddleLeft);
    dialog.shopCustomizeLevelText = &Label(customize, "Level", "", {{0.f, 0.5f}, {330.f, 0.f}, {120.f, 48.f}}, 32,
                                           Hex("#e94f37"), engine::TextAnchor::MiddleLeft);
    dialog.shopCustomizeProgressText = &Label(customize, "Progress", "", {{1.f, 0.5f}, {-24.f, 0.f}, {160.f, 48.f}}, 30,
                                              kValue, engine::TextAnchor::MiddleRight);
    auto& cooker = Block(shop, "AutoCook", 84.f);
    // The row is handed over as a whole object besides its texts, so it can be switched on and off
    // with its plate and label.
    dialog.autoCookLevelObject = &cooker.gameObject();
    TermLabel(cooker, "Label", "UI/InformationAutoCook", {{0.f, 0.5f}, {24.f, 0.f}, {300.f, 48.f}}, 28, kBrown,
              engine::TextAnchor::MiddleLeft);
    dialog.autoCookLevelText = &Label(cooker, "Level", "", {{0.f, 0.5f}, {330.f, 0.f}, {120.f, 48.f}}, 32,
                                      Hex("#e94f37"), engine::TextAnchor::MiddleLeft);
    auto& cookerProgress = Label(cooker, "Progress", "", {{1.f, 0.5f}, {-24.f, 0.f}, {160.f, 48.f}}, 30, kValue,
                                 engine::TextAnchor::MiddleRight);
    dialog.autoCookProgressText = &cookerProgress;
    dialog.autoCookProgressObject = &cookerProgress.gameObject();
    auto& popcorn = Block(shop, "ProductsHeading", 52.f, "");
    TermLabel(popcorn, "Text", "UI/InformationProducts", {Center, {0.f, 0.f}, {kListWidth, 52.f}}, 32, kBrown);
    dialog.productTarget = &Grid(shop, "Products");
    auto& materials = Block(shop, "MaterialsHeading", 52.f, "");
    TermLabel(materials, "Text", "UI/InformationMaterials", {Center, {0.f, 0.f}, {kListWidth, 52.f}}, 32, kBrown);
    dialog.materialTarget = &Grid(shop, "Materials");

    // The record tab.
    auto& record = Column(viewport, "Record");
    dialog.recordObject = &record;
    // The rows go straight into the tab's own column, so one object serves both as the tab and as
    // the rows' parent; anything else put in it would be stacked among them.
    dialog.historyTarget = &record;

    // The lookups go by key, so the templates have to be registered before this scene is built.
    dialog.historyPrefab = engine::ObjectTemplates::Find(HistoryItemPrefab);
    dialog.productPrefab = engine::ObjectTemplates::Find(HasProductItemPrefab);
    dialog.materialPrefab = engine::ObjectTemplates::Find(HasMaterialItemPrefab);
}

}  // namespace popshop
