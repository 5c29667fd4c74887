// The bulk-order dialogs, each in the shell's dialog frame. The order's window holds the caller
// and the request at the top, the reward under them, the three slots and the cancel and deliver
// buttons at the foot; each slot shows the package, the units, the three materials and, on its
// right, the cook button, the missing-materials button or the cooked mark with the grade.
#include "kitchen/scenes/BulkOrderScenes.h"
#include "kitchen/scenes/RarityBadges.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteLibrary.h"
#include "field/RarityView.h"
#include "kitchen/BulkOrder.h"
#include "kitchen/BulkOrderAchievedView.h"
#include "kitchen/BulkOrderCancelView.h"
#include "kitchen/BulkOrderCharacter.h"
#include "kitchen/BulkOrderItemView.h"
#include "shell/GameScenes.h"
#include "shell/scenes/DialogFrame.h"
#include "shell/scenes/ShellUi.h"

namespace popshop {
namespace {

using namespace ui;

// Builds the three bulk-order dialogs as object trees and gives each dialog component the texts,
// images and buttons it works with. A builder takes a frame from MakeDialogFrame, adds its
// component to the window object, then creates the parts and stores pointers to them in the
// component's fields. BuildSlot and the small helpers do the repeated parts and return the piece
// their caller has to keep. Order data and click handlers are not set here, only captions, places
// and starting visibility. RegisterBulkOrderScenes ties the builders to their scene names.
const engine::Color kBrown = Hex("#5a3212");
const engine::Color kCoinBrown = Hex("#b5651d");
// Anchors halfway up the left and right edges. With kRight a negative x offset moves a part
// inwards, as in {-18, 0} for the slot's buttons.
constexpr engine::Vector2 kLeft{0.f, 0.5f}, kRight{1.f, 0.5f};
// Over the kitchen and the call, under the recipe detail that an item's cook button opens over the
// order (130) and under the purchase and offer dialogs (150).
constexpr int kSortingOrder = 125;

// Returns the inner image, not the frame, because the dialog changes only the face. The inner
// image is 16 units smaller each way, so a 170 unit frame shows a 154 unit portrait with a rim of
// 8 on every side.
engine::ui::Image& Portrait(engine::Transform& parent, const Place& place) {
    auto& frame = Picture(parent, "Caller", "BulkOrder/PortraitFrame", place);
    frame.raycastTarget = false;
    auto& image = Picture(frame.transform(), "Portrait", "", {Center, {0.f, 0.f}, {place.size.x - 16.f, place.size.y - 16.f}});
    image.raycastTarget = false;
    // Keeps a portrait that is not square from being stretched to the square place.
    image.preserveAspect = true;
    return image;
}

// An icon and its amount side by side; returns the amount's text.
engine::ui::Text& Amount(engine::Transform& parent, const std::string& name, const std::string& icon, const Place& place,
                         int fontSize, engine::Transform** iconTransform = nullptr) {
    // The icon is a square as high as the row, and the text takes what is left after a gap of 8. A
    // place of 200 by 56 gives an icon of 56 and a text that starts at 64 and is 136 wide, so a
    // place must be wider than its height plus 8.
    auto& group = MakeRect(parent, name, place);
    auto& picture = Still(group, "Icon", icon, {kLeft, {0.f, 0.f}, {place.size.y, place.size.y}});
    // Optional second result for callers that also need the icon itself, as the thanks dialog
    // does; the others leave the pointer out.
    if (iconTransform) *iconTransform = &picture.transform();
    return Label(group, "Value", "", {kLeft, {place.size.y + 8.f, 0.f}, {place.size.x - place.size.y - 8.f, place.size.y}},
                 fontSize, kCoinBrown, engine::TextAnchor::MiddleLeft);
}

engine::ui::Button& CloseCross(engine::Transform& window) {
    return MakeButton(window, "CloseButton", "UI/Common/Icon_Close", "", {TopRight, {-6.f, -6.f}, {72.f, 72.f}});
}

// One item slot, its top edge at `top` in the window.
BulkOrderItemView& BuildSlot(engine::Transform& window, int number, float top) {
    // A slot is 190 high and the order places its slots 200 apart, which leaves a gap of 10. A
    // taller slot needs new `top` values in BuildBulkOrderScene too.
    auto& slot = Picture(window, "ItemView" + std::to_string(number), "BulkOrder/Slot", {Top, {0.f, top}, {640.f, 190.f}});
    // The slot's picture is only a background and takes no touches; the buttons on it are objects
    // of their own.
    slot.raycastTarget = false;
    auto& view = slot.gameObject().AddComponent<BulkOrderItemView>();
    auto& s = slot.transform();
    view.packageIconTarget = &MakeRect(s, "Package", {kLeft, {20.f, 0.f}, {130.f, 130.f}}).transform();
    view.nameText = &Label(s, "Name", "", {TopLeft, {166.f, -14.f}, {250.f, 48.f}}, 32, kBrown, engine::TextAnchor::MiddleLeft);
    auto& units = MakeRect(s, "Units", {TopLeft, {166.f, -62.f}, {250.f, 40.f}});
    view.stockText = &Label(units, "Value", "", {kLeft, {0.f, 0.f}, {80.f, 40.f}}, 30, kCoinBrown, engine::TextAnchor::MiddleLeft);
    TermLabel(units, "Label", "UI/BulkOrderUnits", {kLeft, {84.f, 0.f}, {160.f, 40.f}}, 24, kBrown, engine::TextAnchor::MiddleLeft);

    // The materials of the whole item: corn seed and two shop materials, each as icon and amount.
    auto& materials = MakeRect(s, "Materials", {TopLeft, {160.f, -112.f}, {300.f, 56.f}});
    // Makes one icon and amount group at `x` and gives back two things: the amount's text as the
    // result and the icon's holder through `iconTarget`. Groups are 100 wide, so x values of 0,
    // 100 and 200 fill the 300 of the materials row exactly.
    auto material = [&](const std::string& name, float x, engine::Transform*& iconTarget) -> engine::ui::Text& {
        auto& group = MakeRect(materials, name, {kLeft, {x, 0.f}, {100.f, 56.f}});
        // The shop's icons are 96 wide; here they show at half size.
        auto& icon = MakeRect(group, "Icon", {kLeft, {0.f, 0.f}, {96.f, 96.f}});
        // At this scale the 96 unit holder covers 48 units, which is why the amount can start at
        // 50. Whatever is put under the holder shrinks with it.
        icon.SetLocalScale({0.5f, 0.5f, 1.f});
        iconTarget = &icon.transform();
        return Label(group, "Amount", "", {kLeft, {50.f, 0.f}, {52.f, 56.f}}, 24, BulkOrderItemView::EnoughColor,
                     engine::TextAnchor::MiddleLeft);
    };
    // These are filled by the `material` calls below, so each may be read only after its own call.
    engine::Transform* cornIcon = nullptr;
    engine::Transform* icon1 = nullptr;
    engine::Transform* icon2 = nullptr;
    view.cornText = &material("Corn", 0.f, cornIcon);
    // Corn is the same for every item, so its picture is fixed here, while the other two holders
    // are passed to the view empty. Its 88 units show as 44 under the halved holder.
    Still(*cornIcon, "Corn", "Field/Corn/Cob", {Center, {0.f, 0.f}, {88.f, 88.f}});
    view.material1Text = &material("Material1", 100.f, icon1);
    view.material2Text = &material("Material2", 200.f, icon2);
    view.material1IconTarget = icon1;
    view.material2IconTarget = icon2;

    // One place for both buttons, so that changing from one to the other does not move anything.
    // They would cover each other if both were shown, and neither is hidden here.
    const Place button{kRight, {-18.f, 0.f}, {170.f, 92.f}};
    view.cookingButton = &TermButton(s, "CookingButton", "UI/Common/Button_Green", "UI/BulkOrderCook", button, 30);
    view.disabledObject = &TermButton(s, "MissingButton", "UI/Common/Button_Orange", "UI/BulkOrderMissing", button, 24);
    auto& cooked = Still(s, "Cooked", "BulkOrder/CookedStamp", {kRight, {-24.f, 12.f}, {160.f, 110.f}});
    TermLabel(cooked.transform(), "Label", "UI/BulkOrderCooked", {Center, {0.f, 0.f}, {150.f, 60.f}}, 28, Hex("#3f8f3a"));
    auto& perfect = Still(s, "PerfectCooked", "BulkOrder/PerfectStamp", {kRight, {-24.f, 12.f}, {160.f, 110.f}});
    TermLabel(perfect.transform(), "Label", "UI/BulkOrderPerfect", {Center, {0.f, 0.f}, {150.f, 60.f}}, 28, Hex("#c0392b"));
    // A new slot starts without a stamp. The two stamps share one place, so only one of them
    // should be switched on at a time.
    cooked.gameObject().SetActive(false);
    perfect.gameObject().SetActive(false);
    view.cookedObject = &cooked.gameObject();
    view.perfectCookedObject = &perfect.gameObject();
    // The grade sits under the stamp on the same centre line: 64 plus half of 80 and 24 plus half
    // of 160 both give 104 units from the slot's right edge. Move the two together.
    view.rarityView = &BuildRarityBadges(s, "Rarity", {kRight, {-64.f, -58.f}, {80.f, 40.f}}, "Tanks/Badge_");
    return view;
}

}  // namespace

// Adds the component to `object` and fills both portrait lists in one pass, so that an index means
// the same caller in each: index 1 is Baker in the normal and in the thanks list.
BulkOrderCharacter& AddBulkOrderCallers(engine::GameObject& object) {
    // The order matters because a record keeps only the index. Add new callers at the end; a
    // change of order would give an existing record another face.
    static constexpr const char* callers[] = {"Student", "Baker", "Mom", "Cinema", "Coach"};
    auto& character = object.AddComponent<BulkOrderCharacter>();
    for (const char* name : callers) {
        const std::string caller = std::string("Kitchen/Callers/") + name;
        character.normalIconList.push_back(engine::SpriteLibrary::LoadOrPlaceholder(caller + "_Normal"));
        character.thanksIconList.push_back(engine::SpriteLibrary::LoadOrPlaceholder(caller + "_Thanks"));
    }
    return character;
}

// Stacks the window from the top down: the caller and request end at 290, the reward runs from 304
// to 368, and the slots from 380 to 970. The foot buttons begin at 984 of the 1120 units, so there
// is little room to enlarge a row without a higher window.
void BuildBulkOrderScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/BulkOrderTitle", {700.f, 1120.f}, kSortingOrder);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<BulkOrder>();
    dialog.backgroundAnimator = frame.backdrop;
    dialog.closeButton = &CloseCross(w);
    // The character component goes on the same window object as the dialog, so the two live and go
    // together.
    dialog.bulkOrderCharacter = &AddBulkOrderCallers(w.gameObject());
    dialog.orderCharacterImage = &Portrait(w, {TopLeft, {30.f, -120.f}, {170.f, 170.f}});
    auto& balloon = Picture(w, "Request", "Shell/SpeechBox", {TopRight, {-30.f, -120.f}, {450.f, 170.f}});
    balloon.raycastTarget = false;
    dialog.messageText = &Label(balloon.transform(), "Message", "", {Center, {0.f, 0.f}, {420.f, 150.f}}, 26, kBrown);

    auto& reward = MakeRect(w, "Reward", {Top, {0.f, -304.f}, {640.f, 64.f}});
    TermLabel(reward, "Label", "UI/BulkOrderReward", {kLeft, {10.f, 0.f}, {200.f, 64.f}}, 30, kBrown, engine::TextAnchor::MiddleLeft);
    dialog.coinText = &Amount(reward, "Coin", "UI/Common/Icon_Coin", {kLeft, {220.f, 0.f}, {200.f, 56.f}}, 36);
    dialog.heartText = &Amount(reward, "Heart", "UI/Common/Icon_Heart", {kLeft, {440.f, 0.f}, {180.f, 56.f}}, 36);

    dialog.itemView1 = &BuildSlot(w, 1, -380.f);
    dialog.itemView2 = &BuildSlot(w, 2, -580.f);
    dialog.itemView3 = &BuildSlot(w, 3, -780.f);

    dialog.cancelButton = &TermButton(w, "CancelButton", "UI/Common/Button_Red", "UI/BulkOrderCancel",
                                      {Bottom, {-160.f, 36.f}, {260.f, 100.f}}, 30);
    const Place deliver{Bottom, {160.f, 36.f}, {260.f, 100.f}};
    dialog.deliveredButton = &TermButton(w, "DeliveredButton", "UI/Common/Button_Green", "UI/BulkOrderDeliver", deliver, 34);
    // A picture with the same caption and not a button, so it has no click of its own.
    auto& off = Picture(w, "DeliveredOff", "UI/Common/Button_Gray", deliver);
    TermLabel(off.transform(), "Label", "UI/BulkOrderDeliver", {Center, {0.f, 4.f}, deliver.size}, 34, engine::Color::white());
    dialog.disabledButtonObject = &off.gameObject();
}

// Opens five above the order, at 130, and so is drawn over it. The thanks text, the reward and the
// bonus are separate rows, each with its own handles.
void BuildBulkOrderAchievementScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/BulkOrderThanksTitle", {620.f, 820.f}, kSortingOrder + 5);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<BulkOrderAchievedView>();
    dialog.backgroundAnimator = frame.backdrop;
    dialog.bulkOrderCharacter = &AddBulkOrderCallers(w.gameObject());
    dialog.orderCharacterImage = &Portrait(w, {Top, {0.f, -120.f}, {190.f, 190.f}});
    auto& balloon = Picture(w, "Thanks", "Shell/SpeechBox", {Top, {0.f, -322.f}, {540.f, 140.f}});
    balloon.raycastTarget = false;
    dialog.messageText = &Label(balloon.transform(), "Message", "", {Center, {0.f, 0.f}, {510.f, 124.f}}, 26, kBrown);

    // Amount returns only the text, so the icons come back through these pointers. They are null
    // until the two Amount calls have run, and the dialog's icon fields must be set after that.
    engine::Transform* coinIcon = nullptr;
    engine::Transform* heartIcon = nullptr;
    auto& reward = MakeRect(w, "Reward", {Top, {0.f, -480.f}, {520.f, 64.f}});
    dialog.coinText = &Amount(reward, "Coin", "UI/Common/Icon_Coin", {kLeft, {40.f, 0.f}, {200.f, 60.f}}, 40, &coinIcon);
    dialog.heartText = &Amount(reward, "Heart", "UI/Common/Icon_Heart", {kLeft, {300.f, 0.f}, {200.f, 60.f}}, 40, &heartIcon);
    dialog.coinIconTransform = coinIcon;
    dialog.heartIconTransform = heartIcon;
    auto& bonus = MakeRect(w, "Bonus", {Top, {0.f, -552.f}, {520.f, 56.f}});
    TermLabel(bonus, "Label", "UI/BulkOrderBonus", {kLeft, {40.f, 0.f}, {220.f, 56.f}}, 28, kBrown, engine::TextAnchor::MiddleLeft);
    dialog.bonusCoinText = &Amount(bonus, "Coin", "UI/Common/Icon_Coin", {kLeft, {300.f, 0.f}, {200.f, 48.f}}, 32);
    dialog.closeButton =
        &TermButton(w, "CloseButton", "UI/Common/Button_Green", "UI/CommonOK", {Bottom, {0.f, 36.f}, {260.f, 100.f}});
}

// Asks for confirmation over the order and shows coins and hearts again. There is no corner cross
// here; the two foot buttons are the choices this window offers.
void BuildBulkOrderCancelScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/BulkOrderCancelTitle", {600.f, 600.f}, kSortingOrder + 5);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<BulkOrderCancelView>();
    dialog.backgroundAnimator = frame.backdrop;
    TermLabel(w, "Message", "UI/BulkOrderCancelMessage", {Top, {0.f, -130.f}, {520.f, 130.f}}, 28, kBrown);
    auto& reward = MakeRect(w, "Reward", {Top, {0.f, -290.f}, {460.f, 64.f}});
    dialog.coinText = &Amount(reward, "Coin", "UI/Common/Icon_Coin", {kLeft, {20.f, 0.f}, {200.f, 60.f}}, 38);
    dialog.heartText = &Amount(reward, "Heart", "UI/Common/Icon_Heart", {kLeft, {260.f, 0.f}, {180.f, 60.f}}, 38);
    // closeButton carries the caption for keeping the order and cancelButton the one for
    // cancelling it. Swapping the two fields would put each caption on the other's action.
    dialog.closeButton = &TermButton(w, "CloseButton", "UI/Common/Button_Green", "UI/BulkOrderKeep",
                                     {Bottom, {-140.f, 36.f}, {240.f, 96.f}}, 30);
    dialog.cancelButton = &TermButton(w, "CancelButton", "UI/Common/Button_Red", "UI/BulkOrderCancelYes",
                                      {Bottom, {140.f, 36.f}, {240.f, 96.f}}, 30);
}

void RegisterBulkOrderScenes() {
    using engine::SceneManager;
    // Hands over the builder functions and builds nothing yet. The names come from GameScenes, so
    // the enum is the one place where a scene's name is decided.
    SceneManager::RegisterScene(ToString(GameScenes::BulkOrder), BuildBulkOrderScene);
    SceneManager::RegisterScene(ToString(GameScenes::BulkOrderAchievement), BuildBulkOrderAchievementScene);
    SceneManager::RegisterScene(ToString(GameScenes::BulkOrderCancel), BuildBulkOrderCancelScene);
}

}  // namespace popshop
