// The upgrade list (Reinforcement) and its confirmation (ReinforcementDetail) in the shell's
// dialog frame: a row per plant line and one for the harvester machine.
#include <array>

#include "engine/core/GameObject.h"
#include "field/CornFieldReinforcement.h"
#include "field/CornFieldReinforcementDetailView.h"
#include "field/scenes/FieldScenes.h"
#include "shell/scenes/DialogFrame.h"
#include "shell/scenes/ShellUi.h"

namespace popshop {
namespace {

using namespace ui;

const engine::Color kBrown = Hex("#5a3212");
// Anchors at the middle of the left and right edge; offsets count from there, so a negative x on
// kRight moves inwards.
constexpr engine::Vector2 kLeft{0.f, 0.5f}, kRight{1.f, 0.5f};

// Stacks the full-grown pictures of all three ranks at one place. None is hidden here; SetSeedling
// later leaves the one for the wanted rank.
ReinforcementSeedlingView& SeedlingPicture(engine::Transform& parent, const std::string& name, engine::Vector2 position) {
    auto& rect = MakeRect(parent, name, {Center, position, {80.f, 120.f}});
    auto& view = rect.gameObject().AddComponent<ReinforcementSeedlingView>();
    // Rank 1 goes to entry 0, the same order in which SetSeedling compares the rank's number.
    engine::Handle<engine::GameObject>* ranks[] = {&view.rank1Seedling, &view.rank2Seedling, &view.rank3Seedling};
    for (int rank = 1; rank <= 3; ++rank)
        *ranks[rank - 1] = &Still(rect, "Rank" + std::to_string(rank),
                                  "Field/Seedling/Rank" + std::to_string(rank) + "_Stage4", {Center, {0.f, 0.f}, {80.f, 120.f}})
                                .gameObject();
    return view;
}

// A price with its coin.
engine::ui::Text& Price(engine::Transform& parent, const std::string& name, const Place& place) {
    auto& rect = MakeRect(parent, name, place);
    Still(rect, "Coin", "UI/Common/Icon_Coin", {kLeft, {0.f, 0.f}, {40.f, 40.f}});
    // The value starts after the 40 wide coin and a gap of 6, and takes what is left: a place 170
    // wide gives it 124. The label is returned empty, for the view to hold.
    return Label(rect, "Value", "", {kLeft, {46.f, 0.f}, {place.size.x - 46.f, place.size.y}}, 30, Hex("#b5651d"),
                 engine::TextAnchor::MiddleLeft);
}

// The buy button and its disabled look at one place.
std::pair<engine::ui::Button*, engine::GameObject*> BuyButton(engine::Transform& parent, const std::string& name,
                                                              const std::string& term, const Place& place) {
    // Both looks share one place, and the gray one is made second, so it covers the button while
    // shown. Neither is hidden here; the caller stores both so that its view can switch them.
    auto& button = TermButton(parent, name, "UI/Common/Button_Green", term, place, 28);
    auto& off = Picture(parent, name + "Off", "UI/Common/Button_Gray", place);
    TermLabel(off.transform(), "Label", term, {Center, {0.f, 4.f}, place.size}, 28, engine::Color::white());
    return {&button, &off.gameObject()};
}

// current -> next: two seedlings with their signs.
void RankStep(engine::Transform& parent, engine::Vector2 at, engine::Handle<ReinforcementSeedlingView>& current,
              engine::Handle<ReinforcementSeedlingView>& next, engine::Handle<engine::ui::Text>& currentSign,
              engine::Handle<engine::ui::Text>& nextSign) {
    // The pictures are 80 wide and their centres 140 apart, which leaves 60 between them for the
    // 40 wide arrow. The four handles are filled by reference, so the list row and the detail
    // dialog can share this layout.
    current = &SeedlingPicture(parent, "CurrentSeedling", {at.x - 70.f, at.y});
    currentSign = &Label(parent, "CurrentSign", "", {Center, {at.x - 70.f, at.y - 72.f}, {90.f, 36.f}}, 26, kBrown);
    Still(parent, "Arrow", "Tanks/Arrow", {Center, {at.x, at.y}, {40.f, 40.f}});
    next = &SeedlingPicture(parent, "NextSeedling", {at.x + 70.f, at.y});
    nextSign = &Label(parent, "NextSign", "", {Center, {at.x + 70.f, at.y - 72.f}, {90.f, 36.f}}, 26, kBrown);
}

// Builds one plant line's row with three windows over the same area: unlocking, ranking up and the
// highest rank. All are left active, and the view gets each window's object to choose between
// them.
CornFieldReinforcementView& LineRow(engine::Transform& list, PlantLineType type, float y) {
    auto& row = Picture(list, "Line" + std::to_string(static_cast<int>(type)), "UI/Common/Panel", {Top, {0.f, y}, {620.f, 196.f}});
    row.raycastTarget = false;
    auto& view = row.gameObject().AddComponent<CornFieldReinforcementView>();
    view.lineType = type;

    // Unlocking has its own text, price and button pair, apart from the rank-up window's, so one
    // state's widgets can change without touching the other's.
    auto& release = Fill(row.transform(), "ReleaseWindow");
    Still(release, "Seedling", "Field/Seedling/Rank1_Stage1", {kLeft, {30.f, 0.f}, {90.f, 130.f}});
    view.releaseText = &Label(release, "Text", "", {kLeft, {130.f, 20.f}, {260.f, 110.f}}, 28, kBrown,
                              engine::TextAnchor::MiddleLeft);
    view.releasePriceText = &Price(release, "Price", {kLeft, {130.f, -52.f}, {200.f, 44.f}});
    auto [unlock, unlockOff] = BuyButton(release, "UnlockButton", "UI/FieldUnlock", {kRight, {-24.f, 0.f}, {190.f, 84.f}});
    // The first pair belongs to unlocking; the pair ending in 2 further down belongs to ranking
    // up. Swapping them would open the dialog from the wrong window.
    view.dialogButton = unlock;
    view.disableButton = unlockOff;
    view.releaseWindow = &release.gameObject();

    auto& reinforce = Fill(row.transform(), "ReinforcementWindow");
    // The centres come to -270 and -130. The left picture then begins at -310, exactly the edge of
    // the 620 wide row.
    RankStep(reinforce, {-200.f, 14.f}, view.currentSeedling, view.nextSeedling, view.currentSignBoard, view.nextSignBoard);
    view.reinforceText = &Label(reinforce, "Text", "", {Center, {30.f, 30.f}, {200.f, 80.f}}, 24, kBrown);
    view.reinforcePriceText = &Price(reinforce, "Price", {Center, {40.f, -46.f}, {170.f, 44.f}});
    auto [rankUp, rankUpOff] = BuyButton(reinforce, "UpgradeButton", "UI/FieldUpgrade", {kRight, {-24.f, 0.f}, {170.f, 84.f}});
    view.dialogButton2 = rankUp;
    view.disableButton2 = rankUpOff;
    view.reinforcementWindow = &reinforce.gameObject();

    auto& max = Fill(row.transform(), "MaxWindow");
    Still(max, "Seedling", "Field/Seedling/Rank3_Stage4", {kLeft, {30.f, 0.f}, {90.f, 130.f}});
    // The line's name is written at once, since the row's type is fixed when it is built; the
    // texts of the other two windows start empty.
    Label(max, "Line", CornFieldReinforcementView::GetPlantTypeText(type), {Center, {-20.f, 0.f}, {260.f, 60.f}}, 30, kBrown);
    auto& plate = Picture(max, "Plate", "Shell/NamePlate", {kRight, {-24.f, 0.f}, {170.f, 70.f}});
    TermLabel(plate.transform(), "Label", "UI/FieldMax", {Center, {0.f, 2.f}, {160.f, 64.f}}, 34, Hex("#d9452b"));
    view.maxWindow = &max.gameObject();
    return view;
}

// Builds the harvester's row: the current and next machine with their yields, the price and the
// button, and over them a window for the last level.
MachineUpgradeView& MachineRow(engine::Transform& list, float y) {
    auto& row = Picture(list, "Machine", "UI/Common/Panel", {Top, {0.f, y}, {620.f, 220.f}});
    row.raycastTarget = false;
    auto& view = row.gameObject().AddComponent<MachineUpgradeView>();
    TermLabel(row.transform(), "Title", "UI/FieldMachine", {Top, {-122.f, -14.f}, {280.f, 40.f}}, 28, kBrown);
    // An empty rectangle: the view gets only its transform, as a place for a machine picture,
    // whereas the seedling pictures are built here in full.
    view.currentMachineImage = &MakeRect(row.transform(), "CurrentMachine", {Center, {-205.f, -4.f}, {110.f, 86.f}}).transform();
    view.currentHarvestedText = &Label(row.transform(), "CurrentYield", "", {Center, {-205.f, -70.f}, {110.f, 36.f}}, 26, kBrown);
    // Halfway between the two machines: (-205 - 39) / 2 = -122.
    Still(row.transform(), "Arrow", "Tanks/Arrow", {Center, {-122.f, -4.f}, {40.f, 40.f}});
    view.nextMachineImage = &MakeRect(row.transform(), "NextMachine", {Center, {-39.f, -4.f}, {110.f, 86.f}}).transform();
    view.nextHarvestedText = &Label(row.transform(), "NextYield", "", {Center, {-39.f, -70.f}, {110.f, 36.f}}, 26, kBrown);
    view.priceText = &Price(row.transform(), "Price", {Center, {70.f, -46.f}, {150.f, 44.f}});
    auto [buy, off] = BuyButton(row.transform(), "UpgradeButton", "UI/FieldUpgrade", {kRight, {-24.f, 0.f}, {170.f, 84.f}});
    view.dialogButton = buy;
    view.disableButton = off;

    // As large as the row and made last, so once shown it covers everything the row holds, the buy
    // button included.
    auto& max = Picture(row.transform(), "MaxWindow", "UI/Common/Panel", {Center, {0.f, 0.f}, {620.f, 220.f}});
    view.maxMachineImage = &MakeRect(max.transform(), "MaxMachine", {Center, {-170.f, 10.f}, {150.f, 116.f}}).transform();
    view.maxHarvestedText = &Label(max.transform(), "MaxYield", "", {Center, {-170.f, -76.f}, {150.f, 36.f}}, 26, kBrown);
    auto& plate = Picture(max.transform(), "Plate", "Shell/NamePlate", {kRight, {-24.f, 0.f}, {170.f, 70.f}});
    TermLabel(plate.transform(), "Label", "UI/FieldMax", {Center, {0.f, 2.f}, {160.f, 64.f}}, 34, Hex("#d9452b"));
    // Hidden from the start, unlike the windows of a line's row, so the row first shows the
    // upgrade.
    max.gameObject().SetActive(false);
    view.maxWindow = &max.gameObject();
    return view;
}

}  // namespace

// Builds the list in a 1060 high window. The rows start at -124 and follow every 210 units: lines
// at -124, -334 and -544, the machine at -754. With its height of 220 the machine's row ends at
// -974, inside the window.
void BuildReinforcementScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/FieldUpgradeTitle", {680.f, 1060.f});
    auto& w = *frame.window;
    auto& list = w.gameObject().AddComponent<CornFieldReinforcement>();
    list.closeButton = &MakeButton(w, "CloseButton", "UI/Common/Icon_Close", "", {TopRight, {-6.f, -6.f}, {72.f, 72.f}});
    const std::array<PlantLineType, 3> lines{PlantLineType::Top, PlantLineType::Center, PlantLineType::Bottom};
    // The views are added in the order top, centre, bottom, and each also carries its own
    // lineType. A row is 196 high, so 14 units stay free between two lines.
    for (std::size_t i = 0; i < lines.size(); ++i)
        list.reinforcementViews.push_back(&LineRow(w, lines[i], -124.f - 210.f * static_cast<float>(i)));
    list.machineUpgradeView = &MachineRow(w, -124.f - 210.f * 3.f);
}

// Builds one dialog for three purchases: a line's next rank, a new line and a better machine. Each
// has its own group of the same size at the same place, and the view gets all three objects, none
// of them hidden here.
void BuildReinforcementDetailScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/FieldUpgrade", {600.f, 640.f}, 120);
    auto& w = *frame.window;
    auto& detail = w.gameObject().AddComponent<CornFieldReinforcementDetailView>();
    // The frame's backdrop trigger is passed on to this view, while the list above does not take
    // it.
    detail.backgroundAnimator = frame.backdrop;
    detail.closeButton = &MakeButton(w, "CloseButton", "UI/Common/Icon_Close", "", {TopRight, {-6.f, -6.f}, {72.f, 72.f}});
    detail.messageText = &Label(w, "Message", "", {Top, {0.f, -120.f}, {540.f, 70.f}}, 32, kBrown);

    auto& reinforce = MakeRect(w, "Reinforce", {Center, {0.f, 10.f}, {560.f, 260.f}});
    // Around x = 0 the two seedlings stand at -70 and 70.
    RankStep(reinforce, {0.f, 30.f}, detail.currentSeedling, detail.nextSeedling, detail.currentSignBoard, detail.nextSignBoard);
    detail.reinforcePriceText = &Price(reinforce, "Price", {Center, {10.f, -110.f}, {170.f, 44.f}});
    detail.reinforceObject = &reinforce.gameObject();

    auto& release = MakeRect(w, "Release", {Center, {0.f, 10.f}, {560.f, 260.f}});
    // A new line is shown here full grown, while the list's unlock window shows its first stage.
    Still(release, "Seedling", "Field/Seedling/Rank1_Stage4", {Center, {0.f, 40.f}, {110.f, 160.f}});
    detail.releasePriceText = &Price(release, "Price", {Center, {10.f, -110.f}, {170.f, 44.f}});
    detail.releaseObject = &release.gameObject();

    // Same arrangement as the list's machine row, but larger and centred: the machines stand at
    // -110 and 110 with the arrow between them.
    auto& machine = MakeRect(w, "MachineLook", {Center, {0.f, 10.f}, {560.f, 260.f}});
    detail.currentMachineImage = &MakeRect(machine, "CurrentMachine", {Center, {-110.f, 40.f}, {150.f, 116.f}}).transform();
    detail.currentHarvestedText = &Label(machine, "CurrentYield", "", {Center, {-110.f, -40.f}, {150.f, 36.f}}, 28, kBrown);
    Still(machine, "Arrow", "Tanks/Arrow", {Center, {0.f, 40.f}, {44.f, 44.f}});
    detail.nextMachineImage = &MakeRect(machine, "NextMachine", {Center, {110.f, 40.f}, {150.f, 116.f}}).transform();
    detail.nextHarvestedText = &Label(machine, "NextYield", "", {Center, {110.f, -40.f}, {150.f, 36.f}}, 28, kBrown);
    detail.machinePriceText = &Price(machine, "Price", {Center, {10.f, -110.f}, {170.f, 44.f}});
    detail.machineObject = &machine.gameObject();

    // Purchase and release buttons lie at the same place with different captions. The release
    // button is made later and so lies on top while both are active; the view holds both handles.
    detail.purchaseButton =
        &TermButton(w, "PurchaseButton", "UI/Common/Button_Green", "UI/FieldUpgrade", {Bottom, {0.f, 36.f}, {260.f, 96.f}});
    detail.releaseButton =
        &TermButton(w, "ReleaseButton", "UI/Common/Button_Green", "UI/FieldUnlock", {Bottom, {0.f, 36.f}, {260.f, 96.f}});
}

}  // namespace popshop
