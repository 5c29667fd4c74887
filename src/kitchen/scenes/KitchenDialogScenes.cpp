// The kitchen's dialog scenes: the call of a bulk order (the caller, the request, up to three
// products with their units, the reward) and the automatic cooker's offer, progress, collection
// and discard warning.
#include "core/ProductData.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/LayoutGroup.h"
#include "kitchen/AutoCookCaution.h"
#include "kitchen/AutoCookCompleteView.h"
#include "kitchen/AutoCookDialog.h"
#include "kitchen/AutoCookProgressView.h"
#include "kitchen/BulkOrderNotifyView.h"
#include "kitchen/scenes/BulkOrderScenes.h"
#include "kitchen/scenes/KitchenScenes.h"
#include "kitchen/templates/KitchenAnimations.h"
#include "shell/scenes/DialogFrame.h"
#include "shell/scenes/ShellUi.h"

namespace popshop {
namespace {

using namespace ui;

// Builds the window of a bulk-order call and the four windows of the automatic cooker. Each
// builder makes a dialog frame, adds the dialog's component to the window and stores the created
// parts in its fields, through which the component later fills them. OrderSlot and Tiles make the
// repeated product cells, each with a small view component of its own. The call window takes its
// portraits from AddBulkOrderCallers, so it shows the same callers as the order dialogs. The
// scenes are only built here, not registered.
const engine::Color kBrown = Hex("#5a3212");
const engine::Color kSoftBrown = Hex("#7a5a32");
// Tiles are made once with the window, so this is the largest number of products a tile row can
// show.
constexpr int kTiles = 6;

// Takes the frame, not the window, and hangs the cross slightly inside the window's top right
// corner. It returns the button for the dialog's closeButton.
engine::ui::Button& CloseCross(const DialogFrame& frame) {
    return MakeButton(*frame.window, "CloseButton", "UI/Common/Icon_Close", "", {TopRight, {-6.f, -6.f}, {72.f, 72.f}});
}

// An icon and an amount on one line: the reward rows.
engine::ui::Text& IconAmount(engine::Transform& parent, const std::string& name, const std::string& icon, const Place& place) {
    // The icon stands at the left and the text fills the rest up to the right edge. In a row 200
    // wide the text is 134 wide and starts at 66, which leaves 10 after the icon's 56.
    auto& row = MakeRect(parent, name, place);
    Picture(row, "Icon", icon, {{0.f, 0.5f}, {0.f, 0.f}, {56.f, 56.f}});
    return Label(row, "Amount", "0", {{1.f, 0.5f}, {0.f, 0.f}, {place.size.x - 66.f, 56.f}}, 38, Hex("#b5651d"),
                 engine::TextAnchor::MiddleLeft);
}

// Builds both looks of a slot, filled and empty, in one place. `x` is the slot's centre: with
// -200, 0 and 200 the 160 wide slots stand 40 apart, and the outer edges at 280 stay inside the
// window's half width of 330.
BulkOrderNotifyItemView& OrderSlot(engine::Transform& parent, int number, float x) {
    auto& root = MakeRect(parent, "Item" + std::to_string(number), {Center, {x, -40.f}, {160.f, 220.f}});
    auto& view = root.gameObject().AddComponent<BulkOrderNotifyItemView>();
    auto& item = Picture(root, "Item", "Kitchen/UI/Slot", {Top, {0.f, 0.f}, {160.f, 160.f}});
    view.materialIconTarget = &MakeRect(item.transform(), "Icon", {Center, {0.f, 8.f}, {110.f, 110.f}});
    view.materialAmountText = &Label(item.transform(), "Amount", "0", {Bottom, {0.f, 4.f}, {150.f, 40.f}}, 30, kBrown);
    // The name hangs on the root and not on the item's picture, so switching itemObject off hides
    // the icon and amount but leaves the name. An empty slot needs its name cleared or hidden
    // separately.
    view.materialNameText = &Label(root, "Name", "", {Bottom, {0.f, 0.f}, {170.f, 52.f}}, 24, kSoftBrown);
    view.itemObject = &item.gameObject();
    view.disabledObject = &Picture(root, "Empty", "Kitchen/UI/SlotEmpty", {Top, {0.f, 0.f}, {160.f, 160.f}}).gameObject();
    // A slot starts in its filled look. The empty picture has the same rectangle as the item, so
    // whoever shows one must hide the other.
    view.disabledObject.get()->SetActive(false);
    return view;
}

// A row of product tiles in a horizontal layout under `parent`, the tiles' container.
std::vector<engine::Handle<AutoCookPopcornView>> Tiles(engine::Transform& parent, const Place& place) {
    // The layout group sits on this inner row, so it arranges the tiles and nothing else that may
    // be put under `parent`.
    auto& row = MakeRect(parent, "Popcorns", place);
    auto& layout = row.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.spacing = 12.f;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    // The layout only positions the tiles, and they keep their own 120 by 150. With a spacing of
    // 12, three tiles take 3 * 120 + 2 * 12 = 384 units, centred in the row.
    layout.childControlWidth = layout.childControlHeight = false;
    std::vector<engine::Handle<AutoCookPopcornView>> tiles;
    for (int j = 0; j < kTiles; ++j) {
        // The centre position is only a start value, since the layout group places the tile.
        auto& tile = Picture(row, "Tile" + std::to_string(j), "Kitchen/UI/Slot", {Center, {0.f, 0.f}, {120.f, 150.f}});
        auto& view = tile.gameObject().AddComponent<AutoCookPopcornView>();
        view.target = &MakeRect(tile.transform(), "Icon", {Center, {0.f, 14.f}, {90.f, 90.f}});
        view.amountText = &Label(tile.transform(), "Amount", "", {Bottom, {0.f, 4.f}, {116.f, 40.f}}, 30, kBrown);
        // The handles go in from left to right, so index 0 is the first tile of the row.
        tiles.push_back(&view);
    }
    return tiles;
}

}  // namespace

// Sorted at 120, below the order dialogs, which start at 125. The caller and request stand at the
// top, the three slots around the middle, and the reward and the button are measured from the
// foot, so a change of the window's height moves these groups apart or together.
void BuildBulkOrderTelephoneScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/BulkOrderTelephoneTitle", {660.f, 900.f}, 120);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<BulkOrderNotifyView>();
    dialog.backgroundAnimator = frame.backdrop;

    dialog.bulkOrderCharacter = &AddBulkOrderCallers(w.gameObject());
    // Starts with the normal portrait of the first caller, the same picture as index 0 of the
    // character's list.
    dialog.orderCharacterImage = &Picture(w, "Caller", "Kitchen/Callers/Student_Normal", {TopLeft, {34.f, -124.f}, {160.f, 160.f}});
    auto& speech = Picture(w, "Speech", "UI/Common/Panel", {TopRight, {-30.f, -120.f}, {430.f, 180.f}}, Hex("#fff6e0"));
    dialog.messageText = &Label(speech.transform(), "Message", "", {Center, {0.f, 0.f}, {400.f, 160.f}}, 26, kBrown,
                                engine::TextAnchor::MiddleLeft);
    dialog.itemView1 = &OrderSlot(w, 1, -200.f);
    dialog.itemView2 = &OrderSlot(w, 2, 0.f);
    dialog.itemView3 = &OrderSlot(w, 3, 200.f);

    TermLabel(w, "RewardTitle", "UI/BulkOrderTelephoneReward", {Bottom, {0.f, 200.f}, {400.f, 44.f}}, 30, kSoftBrown);
    dialog.coinText = &IconAmount(w, "Coin", "UI/Common/Icon_Coin", {Bottom, {-110.f, 140.f}, {200.f, 60.f}});
    dialog.heartText = &IconAmount(w, "Heart", "UI/Common/Icon_Heart", {Bottom, {110.f, 140.f}, {200.f, 60.f}});
    dialog.closeButton = &TermButton(w, "CloseButton", "UI/Common/Button_Green", "UI/BulkOrderTelephoneOk",
                                     {Bottom, {0.f, 30.f}, {320.f, 96.f}}, 32);
}

// Shows the cooker, four lines of figures and the video button. The cross is the way out and the
// wide button the way to accept, so each has its own field in the dialog.
void BuildAutoCookDialogScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/AutoCookTitle", {620.f, 760.f}, 120);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<AutoCookDialog>();
    dialog.backgroundAnimator = frame.backdrop;
    Picture(w, "Cooker", "Kitchen/Room/AutoCooker", {Top, {0.f, -120.f}, {160.f, 176.f}});
    // Makes one panel with a fixed caption on the left and returns the value's text on the right
    // for the dialog to fill. Panels are 64 high and the y values go down in steps of 74, which
    // leaves 10 between them; a fifth line would go to -256.
    auto line = [&](const std::string& name, const std::string& term, float y) -> engine::ui::Text& {
        auto& row = Picture(w, name, "UI/Common/Panel", {Center, {0.f, y}, {540.f, 64.f}}, Hex("#fff6e0"));
        TermLabel(row.transform(), "Label", term, {{0.f, 0.5f}, {20.f, 0.f}, {320.f, 56.f}}, 28, kSoftBrown,
                  engine::TextAnchor::MiddleLeft);
        return Label(row.transform(), "Value", "", {{1.f, 0.5f}, {-20.f, 0.f}, {200.f, 56.f}}, 32, kBrown,
                     engine::TextAnchor::MiddleRight);
    };
    dialog.cookerLevelText = &line("Level", "UI/AutoCookLevel", 40.f);
    dialog.earnCountText = &line("Earn", "UI/AutoCookEarn", -34.f);
    dialog.durationText = &line("Duration", "UI/AutoCookDuration", -108.f);
    dialog.usesCountText = &line("Uses", "UI/AutoCookUses", -182.f);
    dialog.closeButton = &CloseCross(frame);
    auto& movie = TermButton(w, "MovieButton", "UI/Common/Button_Orange", "UI/AutoCookMovie", {Bottom, {0.f, 36.f}, {420.f, 100.f}}, 30);
    // The video icon lies on the button, so it must not take touches itself.
    Picture(movie.transform(), "Video", "Kitchen/UI/Video", {{0.f, 0.5f}, {18.f, 0.f}, {56.f, 40.f}}).raycastTarget = false;
    dialog.movieButton = &movie;
}

void BuildAutoCookProgressScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/AutoCookProgressTitle", {600.f, 640.f}, 120);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<AutoCookProgressView>();
    dialog.backgroundAnimator = frame.backdrop;
    // The animator sits on this root and the cooker's picture is its child, so the two can be
    // moved as one by changing the root's place.
    auto& cooker = MakeRect(w, "CookerRoot", {Center, {-60.f, 20.f}, {200.f, 220.f}});
    Picture(cooker, "Picture", "Kitchen/Room/AutoCooker", {Center, {0.f, 0.f}, {200.f, 220.f}});
    auto& animator = cooker.gameObject().AddComponent<engine::Animator>();
    animator.SetController(kitchen::CookerController());
    dialog.cookAnimator = &animator;
    auto& track = Picture(w, "Track", "UI/Common/Gauge_Frame", {Center, {120.f, 20.f}, {220.f, 28.f}});
    // The gauge picture is horizontal, so it is turned upright: 220 by 28 becomes 28 wide and 220
    // high around its centre at 20.
    track.transform().SetLocalRotation(engine::Quaternion::Euler(0.f, 0.f, 90.f));
    // progressImage needs a RectTransform while transform() gives the base type. The cast is not
    // checked at run time and relies on Picture creating its object with a RectTransform.
    dialog.progressImage = &static_cast<engine::ui::RectTransform&>(
        Picture(w, "Marker", "Kitchen/UI/ProgressDot", {Center, {120.f, -90.f}, {36.f, 36.f}}).transform());
    // The ends of the upright track: 20 - 110 = -90 and 20 + 110 = 130, with the middle at 20. The
    // marker is created at the lower end. If the track is moved or resized, change these two
    // values and the marker's start with it.
    dialog.minProgressYPos = -90.f;
    dialog.maxProgressYPos = 130.f;
    dialog.progressText = &Label(w, "Progress", "", {Bottom, {0.f, 150.f}, {520.f, 56.f}}, 34, kBrown);
    dialog.closeButton = &TermButton(w, "CloseButton", "UI/Common/Button_Green", "UI/CommonOK", {Bottom, {0.f, 30.f}, {240.f, 96.f}});
}

// Shows what the cooker has made as a row of tiles, with one button to collect and a cross to
// leave. The tile handles go to the dialog as a list, and all the tiles are still active with
// empty amounts at this point.
void BuildAutoCookCompleteScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/AutoCookCompleteTitle", {660.f, 560.f}, 120);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<AutoCookCompleteView>();
    dialog.backgroundAnimator = frame.backdrop;
    dialog.popcorns = Tiles(MakeRect(w, "TileArea", {Center, {0.f, 30.f}, {620.f, 170.f}}), {Center, {0.f, 0.f}, {620.f, 170.f}});
    dialog.closeButton = &CloseCross(frame);
    dialog.getButton = &TermButton(w, "GetButton", "UI/Common/Button_Orange", "UI/AutoCookGet", {Bottom, {0.f, 36.f}, {280.f, 100.f}});
}

// Sorted at 130, so it lies over the collection window at 120. It shows the tiles again under a
// warning text and has no cross, only the two buttons.
void BuildAutoCookCautionScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/AutoCookCautionTitle", {660.f, 660.f}, 130);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<AutoCookCaution>();
    dialog.backgroundAnimator = frame.backdrop;
    TermLabel(w, "Text", "UI/AutoCookCautionText", {Top, {0.f, -120.f}, {580.f, 90.f}}, 28, kSoftBrown);
    dialog.popcorns = Tiles(MakeRect(w, "TileArea", {Center, {0.f, 10.f}, {620.f, 170.f}}), {Center, {0.f, 0.f}, {620.f, 170.f}});
    // Here closeButton carries the caption about the tanks and getButton the one for collecting
    // anyway, in red. The fields decide what a press does, so keep each caption with its field.
    dialog.closeButton = &TermButton(w, "CloseButton", "UI/Common/Button_Blue", "UI/AutoCookCautionTanks",
                                     {Bottom, {-150.f, 36.f}, {270.f, 96.f}}, 28);
    dialog.getButton = &TermButton(w, "GetButton", "UI/Common/Button_Red", "UI/AutoCookCautionGet",
                                   {Bottom, {150.f, 36.f}, {270.f, 96.f}}, 28);
}

}  // namespace popshop
