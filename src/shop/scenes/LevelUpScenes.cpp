// The level-up dialog (the heart with the new level in a glow, then the ribbon with the level's
// achievement and the recipe that comes with it) and the update notice after the top level.
#include "shop/ShopLevelUp.h"
#include "shop/UpdateDialog.h"
#include "shop/scenes/ShopScenes.h"

#include "shell/scenes/DialogFrame.h"
#include "shell/scenes/ShellUi.h"

namespace popshop {

using namespace ui;

// Lays out the two dialogs of a level-up. Each builder makes a frame, adds its component to the
// window and stores in it handles to the texts and buttons it drives; the texts the component
// fills start empty. In the level-up window the heart keeps the upper part, and everything below
// it except the button hangs under one summary object, so that part can be shown or hidden as a
// whole.
void BuildStoreLevelScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/ShopLevelUpTitle", {580.f, 720.f}, 160);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<ShopLevelUp>();
    dialog.backgroundAnimator = frame.backdrop;
    // Added before the heart so that it is drawn behind it; around the same centre it shows 25
    // past the heart on each side and 35 above and below.
    Picture(w, "Glow", "Shop/LevelUp/Rays", {Center, {0.f, 150.f}, {270.f, 270.f}}).raycastTarget = false;
    auto& heart = Picture(w, "Heart", "UI/Common/Icon_Heart", {Center, {0.f, 150.f}, {220.f, 200.f}});
    heart.raycastTarget = false;
    dialog.shopLevelText = &Label(heart.transform(), "Level", "", {Center, {0.f, 6.f}, {180.f, 110.f}}, 84,
                                  engine::Color::white());
    auto& summary = MakeRect(w, "Summary", {Center, {0.f, -90.f}, {540.f, 240.f}});
    auto& ribbon = Picture(summary, "Ribbon", "Shop/LevelUp/Banner", {Top, {0.f, 0.f}, {540.f, 110.f}});
    ribbon.raycastTarget = false;
    dialog.achievementText = &Label(ribbon.transform(), "Achievement", "", {Center, {0.f, 10.f}, {420.f, 70.f}}, 32,
                                    engine::Color::white());
    TermLabel(summary, "RecipeLabel", "UI/LevelUpNewRecipe", {Top, {0.f, -122.f}, {520.f, 44.f}}, 28, Hex("#7a5a32"));
    dialog.recipeNameText = &Label(summary, "RecipeName", "", {Top, {0.f, -168.f}, {520.f, 56.f}}, 38, Hex("#b5651d"));
    dialog.summaryObject = &summary.gameObject();
    dialog.closeButton =
        &TermButton(w, "CloseButton", "UI/Common/Button_Green", "UI/CommonOK", {Bottom, {0.f, 36.f}, {240.f, 96.f}});
}

void BuildUpdateScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/UpdateTitle", {580.f, 480.f}, 170);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<UpdateDialog>();
    dialog.backgroundAnimator = frame.backdrop;
    // Left empty here because UpdateDialog::Start writes the message with the next level's number.
    dialog.updateMessageText = &Label(w, "Message", "", {Center, {0.f, 20.f}, {500.f, 200.f}}, 32, Hex("#5a3212"));
    dialog.closeButton =
        &TermButton(w, "CloseButton", "UI/Common/Button_Green", "UI/CommonOK", {Bottom, {0.f, 30.f}, {240.f, 96.f}});
}

}  // namespace popshop
