// ProductManagement: seven numbered tank slots in two rows (four, then three) with arrows in the
// shop floor's refill order, the shelf-refill switch and the tasting button, under the bars;
// and its two dialogs, the tank detail (PopcornDescription) and the tasting (Tasting).
#include <array>

#include "engine/core/GameObject.h"
#include "field/ProductManagement.h"
#include "field/TankDetailView.h"
#include "field/TastingView.h"
#include "field/scenes/FieldScenes.h"
#include "shell/scenes/DialogFrame.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/scenes/ShellUi.h"

namespace popshop {
namespace {

using namespace ui;

const engine::Color kBrown = Hex("#5a3212");
// Left edge at half height, for items laid out rightwards by a growing x offset.
constexpr engine::Vector2 kLeft{0.f, 0.5f};
// The slots stand 180 apart in a row and 290 from row to row, so this size leaves 20 units between
// neighbours and 28 between the rows.
constexpr float kSlotWidth = 160.f, kSlotHeight = 262.f;
// The order matters: Lamps pairs these entries with its own table by index, and the dialog lays
// out its cells by it. The names are also parts of sprite paths, such as "Tanks/Lamp_Gold_On" and
// "Tanks/Badge_Gold", so renaming one changes which picture is loaded.
const std::array<std::pair<const char*, ProductRarity>, 6> kGrades{
    {{"Normal", ProductRarity::Normal}, {"Yellow", ProductRarity::Yellow}, {"Copper", ProductRarity::Copper},
     {"Silver", ProductRarity::Silver}, {"Gold", ProductRarity::Gold}, {"Rainbow", ProductRarity::Rainbow}}};

// Puts a lit and an unlit picture on the same spot for each grade and stores both objects in the
// view. Neither is hidden here, so which one shows is settled after building.
TankRarityView& Lamps(engine::Transform& parent, const Place& place) {
    auto& row = MakeRect(parent, "Lamps", place);
    auto& lamps = row.gameObject().AddComponent<TankRarityView>();
    // Pointers to members let one loop fill twelve separately named fields. Row i must belong to
    // kGrades[i]; a swapped row would still compile but file one grade's lamp under another.
    engine::Handle<engine::GameObject> TankRarityView::*pairs[][2] = {
        {&TankRarityView::normalOn, &TankRarityView::normalOff}, {&TankRarityView::yellowOn, &TankRarityView::yellowOff},
        {&TankRarityView::copperOn, &TankRarityView::copperOff}, {&TankRarityView::silverOn, &TankRarityView::silverOff},
        {&TankRarityView::goldOn, &TankRarityView::goldOff},     {&TankRarityView::rainbowOn, &TankRarityView::rainbowOff}};
    for (std::size_t i = 0; i < kGrades.size(); ++i) {
        // Lamps are 22 wide at steps of 24, leaving gaps of 2. The sixth starts at 5 * 24 = 120
        // and ends at 142, just inside the 144 wide row that BuildSlot gives.
        const Place lamp{kLeft, {static_cast<float>(i) * 24.f, 0.f}, {22.f, 22.f}};
        lamps.*pairs[i][0] = &Still(row, std::string(kGrades[i].first) + "On", std::string("Tanks/Lamp_") + kGrades[i].first + "_On", lamp).gameObject();
        // The unlit picture is the same for all grades; only the lit one depends on the name.
        lamps.*pairs[i][1] = &Still(row, std::string(kGrades[i].first) + "Off", "Tanks/Lamp_Off", lamp).gameObject();
    }
    return lamps;
}

// Builds the owned and the locked look of a slot on top of each other under one root and wires
// their parts to the view. Texts start empty and nothing is hidden here, so a slot looks right
// only once its view has been filled.
ProductManagementTankView& BuildSlot(engine::Transform& parent, engine::Vector2 position) {
    // Alpha 0 keeps this image invisible while it still covers the whole slot. Its raycastTarget
    // is left alone, unlike that of the selection frame below.
    auto& root = Picture(parent, "Slot", "", {Top, position, {kSlotWidth, kSlotHeight}}, Hex("#ffffff", 0.f));
    auto& slot = root.gameObject().AddComponent<ProductManagementTankView>();

    auto& selected = Picture(root.transform(), "Selected", "Tanks/Selected", {Center, {0.f, 0.f}, {kSlotWidth + 8.f, kSlotHeight}});
    // The frame is as large as the slot and purely a picture, so it must not catch the pointer.
    selected.raycastTarget = false;
    slot.selectedIndicateObject = &selected.gameObject();

    // Everything an owned tank shows hangs under this one object, so switching it switches the
    // whole look; "Locked" below works the same way.
    auto& owned = Fill(root.transform(), "Tank");
    Still(owned, "Body", "Tanks/Tank", {Top, {0.f, -34.f}, {150.f, 180.f}});
    slot.popcornImage = &Still(owned, "Popcorn", "Tanks/Popcorn", {Top, {0.f, -110.f}, {104.f, 84.f}});
    // Only an empty rect is made; the view gets its transform as the place for the package.
    slot.packageImageTarget = &MakeRect(owned, "Package", {Top, {0.f, -62.f}, {80.f, 80.f}}).transform();
    slot.tankNumber = &Label(owned, "Number", "", {Top, {0.f, 0.f}, {60.f, 36.f}}, 28, kBrown);
    slot.tankStock = &Label(owned, "Stock", "", {Bottom, {0.f, 30.f}, {kSlotWidth, 32.f}}, 24, kBrown);
    slot.rarityView = &Lamps(owned, {Bottom, {6.f, 4.f}, {144.f, 24.f}});
    slot.detailButton = &MakeButton(owned, "DetailButton", "Shell/Icons/Info", "", {TopRight, {4.f, -30.f}, {50.f, 50.f}});
    slot.tankObject = &owned.gameObject();

    auto& locked = Fill(root.transform(), "Locked");
    Still(locked, "Body", "Tanks/TankLocked", {Top, {0.f, -34.f}, {150.f, 180.f}});
    slot.lockedTankNumber = &Label(locked, "Number", "", {Top, {0.f, 0.f}, {60.f, 36.f}}, 28, Hex("#7a746b"));
    auto& buy = MakeButton(locked, "TankPurchaseButton", "UI/Common/Button_Green", "", {Bottom, {0.f, 4.f}, {150.f, 60.f}});
    // The disabled look lies over the button and under its price, which turns red.
    auto& off = Picture(buy.transform(), "Disabled", "UI/Common/Button_Gray", {Center, {0.f, 0.f}, {150.f, 60.f}});
    // The overlay has exactly the button's size, so with raycasts on it would be hit in the
    // button's place.
    off.raycastTarget = false;
    slot.purchaseButtonDisabledObject = &off.gameObject();
    // Coin and price are created after the overlay because later children are drawn on top; made
    // earlier, they would vanish under the grey. The coin ends at 10 + 36 = 46 and the price
    // starts at 48.
    Still(buy.transform(), "Coin", "UI/Common/Icon_Coin", {kLeft, {10.f, 2.f}, {36.f, 36.f}});
    slot.price = &Label(buy.transform(), "Price", "", {kLeft, {48.f, 2.f}, {96.f, 50.f}}, 28, engine::Color::white());
    slot.price.get()->raycastTarget = false;
    slot.purchaseButton = &buy;
    slot.lockedTankObject = &locked.gameObject();

    // Hangs on the right edge and is pushed outwards into the gap before the next slot. Every slot
    // gets one, including the last of a row, and the view receives it to switch.
    auto& arrow = Still(root.transform(), "Arrow", "Tanks/Arrow", {{1.f, 0.5f}, {24.f, 10.f}, {28.f, 28.f}});
    slot.arrow = &arrow.gameObject();
    return slot;
}

// One side of the refill switch: its lit look when chosen, and the button that chooses it.
std::pair<engine::GameObject*, engine::ui::Button*> SwitchSide(engine::Transform& parent, const std::string& name,
                                                                const std::string& term, float x) {
    // Both looks share one place, so a side does not move when it is chosen. With centres at -140
    // and 140 and a width of 250, the two sides end at -15 and 15, leaving 30 between them.
    const Place place{Center, {x, -30.f}, {250.f, 84.f}};
    auto& on = Picture(parent, name + "On", "UI/Common/Button_Orange", place);
    TermLabel(on.transform(), "Label", term, {Center, {0.f, 4.f}, place.size}, 30, engine::Color::white()).raycastTarget = false;
    auto& off = TermButton(parent, name + "Off", "UI/Common/Button_Gray", term, place, 30);
    return {&on.gameObject(), &off};
}

}  // namespace

// The screen is built inside the callback, on the canvas that the bars' builder passes in. The
// view and the controller sit on the same root object; the view holds the slots and the switch,
// the controller holds the view and the tasting button.
void BuildProductManagementScene(engine::Scene& scene) {
    BuildMainScreenBars(scene, [](engine::ui::RectTransform& canvas) {
        Fill(canvas, "Stage").gameObject().AddComponent<engine::ui::Image>().color = Hex("#d7e7ff");
        Picture(canvas, "Shelf", "UI/Common/Panel", {Top, {0.f, -214.f}, {730.f, 600.f}}).raycastTarget = false;
        auto& root = MakeRect(canvas, "ProductManagement", {Top, {0.f, 0.f}, {750.f, 1334.f}});
        auto& screen = root.gameObject().AddComponent<ProductManagementView>();
        for (int i = 0; i < 7; ++i) {
            const int row = i / 4, column = i % 4;
            // Four columns centre on -270, -90, 90 and 270, three on -180, 0 and 180, so the lower
            // slots stand below the gaps of the upper row. For i = 5 the row is 1 and the column
            // 1, giving x = 0 and y = -516.
            const float x = row == 0 ? -270.f + 180.f * static_cast<float>(column) : -180.f + 180.f * static_cast<float>(column);
            // The list keeps building order: indices 0 to 3 are the upper row, 4 to 6 the lower.
            screen.tankList.push_back(&BuildSlot(root, {x, -226.f - 290.f * static_cast<float>(row)}));
        }
        auto& refill = Picture(root, "Refill", "UI/Common/Panel", {Top, {0.f, -826.f}, {600.f, 170.f}});
        refill.raycastTarget = false;
        TermLabel(refill.transform(), "Title", "UI/ManagementRefill", {Top, {0.f, -12.f}, {560.f, 44.f}}, 30, kBrown);
        auto [oneOn, oneOff] = SwitchSide(refill.transform(), "OneByOne", "UI/ManagementOneByOne", -140.f);
        auto [tankOn, tankOff] = SwitchSide(refill.transform(), "TankByTank", "UI/ManagementTankByTank", 140.f);
        screen.oneByOneOn = oneOn;
        screen.oneByOneOff = oneOff;
        screen.tankByTankOn = tankOn;
        screen.tankByTankOff = tankOff;

        auto& management = root.gameObject().AddComponent<ProductManagement>();
        management.view = &screen;
        const Place tasting{Top, {0.f, -1020.f}, {320.f, 100.f}};
        management.tastingButton = &TermButton(root, "TastingButton", "UI/Common/Button_Red", "UI/ManagementTasting", tasting, 38);
        // Created after the button at the same place and size, so it covers the button completely
        // while it is active.
        auto& disabled = Picture(root, "TastingDisabled", "UI/Common/Button_Gray", tasting);
        TermLabel(disabled.transform(), "Label", "UI/ManagementTasting", {Center, {0.f, 4.f}, tasting.size}, 38, engine::Color::white());
        management.tastingDisabledObject = &disabled.gameObject();
    });
}

// The frame supplies window and backdrop; the contents are added to the window, which also carries
// the view that fills them.
void BuildPopcornDescriptionScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/TankDetailTitle", {620.f, 860.f}, 120);
    auto& w = *frame.window;
    auto& detail = w.gameObject().AddComponent<TankDetailView>();
    detail.backgroundAnimator = frame.backdrop;
    detail.closeButton = &MakeButton(w, "CloseButton", "UI/Common/Icon_Close", "", {TopRight, {-6.f, -6.f}, {72.f, 72.f}});
    auto& badge = Picture(w, "NumberBadge", "UI/Common/Button_Round", {TopLeft, {30.f, -112.f}, {70.f, 70.f}});
    badge.raycastTarget = false;
    detail.tankNumber = &Label(badge.transform(), "Number", "", {Center, {0.f, 2.f}, {70.f, 60.f}}, 34, engine::Color::white());
    // From here the blocks are stacked by hand, each offset clearing the height of the one above:
    // the icon ends at -270, the name runs from -280 to -330, the price starts at -332. Making one
    // taller means moving those below.
    detail.popcornImageTarget = &MakeRect(w, "Icon", {Top, {0.f, -120.f}, {150.f, 150.f}}).transform();
    detail.name = &Label(w, "Name", "", {Top, {0.f, -280.f}, {560.f, 50.f}}, 38, kBrown);
    auto& pricePlate = MakeRect(w, "Price", {Top, {0.f, -332.f}, {220.f, 44.f}});
    Still(pricePlate, "Coin", "UI/Common/Icon_Coin", {kLeft, {30.f, 0.f}, {40.f, 40.f}});
    // Left alignment keeps the first digit beside the coin however long the price is.
    detail.price = &Label(pricePlate, "Value", "", {kLeft, {76.f, 0.f}, {140.f, 44.f}}, 30, Hex("#b5651d"), engine::TextAnchor::MiddleLeft);
    detail.text = &Label(w, "Text", "", {Top, {0.f, -384.f}, {540.f, 90.f}}, 26, kBrown);
    detail.totalStock = &Label(w, "Total", "", {Top, {0.f, -480.f}, {540.f, 40.f}}, 28, kBrown);
    detail.tankStock = &Label(w, "TankStock", "", {Top, {0.f, -520.f}, {540.f, 40.f}}, 28, kBrown);
    auto& grades = MakeRect(w, "Grades", {Top, {0.f, -580.f}, {540.f, 200.f}});
    auto& summary = grades.gameObject().AddComponent<RaritySummaryView>();
    for (std::size_t i = 0; i < kGrades.size(); ++i) {
        // Three columns and two rows: Silver, at i = 3, starts the second row at (-180, -90). A
        // step of 180 leaves 10 between cells 170 wide.
        const float x = i % 3 == 0 ? -180.f : i % 3 == 1 ? 0.f : 180.f;
        const float y = i < 3 ? 0.f : -90.f;
        auto& cell = MakeRect(grades, kGrades[i].first, {Top, {x, y}, {170.f, 80.f}});
        Still(cell, "Badge", std::string("Tanks/Badge_") + kGrades[i].first, {Top, {0.f, 0.f}, {80.f, 40.f}});
        auto& stock = cell.gameObject().AddComponent<RarityStockView>();
        // The grade is stored in the cell itself, so its count can be matched by rarity and not
        // only by position.
        stock.rarity = kGrades[i].second;
        stock.normalText = &Label(cell, "Stock", "0", {Bottom, {0.f, 0.f}, {170.f, 38.f}}, 26, kBrown);
        summary.rarityStockViews.push_back(&stock);
    }
    detail.raritySummaryView = &summary;
}

// Built like the tank detail: the view sits on the window and gets the backdrop for its animation.
// The question is a fixed term, so no handle to it is kept.
void BuildTastingScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/TastingTitle", {560.f, 600.f}, 120);
    auto& w = *frame.window;
    auto& tasting = w.gameObject().AddComponent<TastingView>();
    tasting.backgroundAnimator = frame.backdrop;
    tasting.closeButton = &MakeButton(w, "CloseButton", "UI/Common/Icon_Close", "", {TopRight, {-6.f, -6.f}, {72.f, 72.f}});
    tasting.packageImageTarget = &MakeRect(w, "Icon", {Top, {0.f, -124.f}, {150.f, 150.f}}).transform();
    tasting.popcornName = &Label(w, "Name", "", {Top, {0.f, -286.f}, {500.f, 50.f}}, 38, kBrown);
    TermLabel(w, "Question", "UI/TastingQuestion", {Top, {0.f, -350.f}, {500.f, 50.f}}, 32, kBrown);
    tasting.tastingButton =
        &TermButton(w, "GiveTastingButton", "UI/Common/Button_Red", "UI/ManagementTasting", {Bottom, {0.f, 36.f}, {260.f, 96.f}});
}

}  // namespace popshop
