// The shell's dialog scenes: settings, how to play and the exit confirmation.
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "shell/ApplicationExitConfirmDialogManager.h"
#include "shell/HowToPlayWindow.h"
#include "shell/SettingDialog.h"
#include "shell/UiStreams.h"
#include "shell/scenes/DialogFrame.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/scenes/ShellUi.h"

namespace popshop {
namespace {

using namespace ui;

// Builds three dialogs on the shared frame: each builder adds its controller to the window, gives
// it the backdrop trigger, then creates the controls and stores them in the controller's fields.
// The small helpers make the parts that repeat, such as a slider whose fill and handle are wired
// to its track, and the close cross. Rows in the settings dialog are placed by a common y, which
// the label, the control and the icon all use.
engine::ui::Slider& VolumeSlider(engine::Transform& parent, const char* name, float y) {
    auto& track = Picture(parent, name, "UI/Common/Gauge_Frame", {Center, {40.f, y}, {360.f, 40.f}});
    auto& fillArea = Fill(track.transform(), "FillArea");
    auto& fill = Fill(fillArea, "Fill");
    fill.gameObject().AddComponent<engine::ui::Image>().sprite = nullptr;
    fill.gameObject().GetComponent<engine::ui::Image>()->color = Hex("#ff9f43");
    auto& handleArea = Fill(track.transform(), "HandleArea");
    auto& handle = Picture(handleArea, "Handle", "UI/Common/Button_Round", {Center, {0.f, 0.f}, {60.f, 60.f}});
    auto& slider = track.gameObject().AddComponent<engine::ui::Slider>();
    slider.fillRect = &fill;
    slider.handleRect = &static_cast<engine::ui::RectTransform&>(handle.transform());
    return slider;
}

// The icon sits 40 below its row's centre, under the row label: the row at 170 puts it at 130. The
// object is returned, not the label, so the controller can show or hide it.
engine::GameObject& OnIcon(engine::Transform& parent, float y) {
    auto& icon = TermLabel(parent, "On", "UI/SettingOn", {Center, {-250.f, y - 40.f}, {90.f, 40.f}}, 26, Hex("#3aa64c"));
    return icon.gameObject();
}

engine::ui::Button& CloseButton(const DialogFrame& frame) { return MakeCloseCross(*frame.window); }

}  // namespace

// The frame must come first, since its window carries the controller and is the parent of every
// control below.
void BuildSettingsDialogScene(engine::Scene& scene) {
    const engine::Vector2 size{620.f, 760.f};
    DialogFrame frame = MakeDialogFrame(scene, "UI/SettingTitle", size);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<SettingDialog>();
    dialog.backgroundAnimator = frame.backdrop;
    dialog.closeButton = &CloseButton(frame);

    TermLabel(w, "MusicLabel", "UI/SettingMusic", {Center, {-225.f, 170.f}, {170.f, 60.f}}, 38, Hex("#5a3212"));
    // The slider takes the same y as its label, 170; moving the row means changing it in the
    // label, the slider and the icon together.
    dialog.bgmVolumeSlider = &VolumeSlider(w, "MusicSlider", 170.f);
    dialog.bgmSoundOnIcon = &OnIcon(w, 170.f);
    TermLabel(w, "EffectsLabel", "UI/SettingSound", {Center, {-225.f, 40.f}, {170.f, 60.f}}, 38, Hex("#5a3212"));
    dialog.seVolumeSlider = &VolumeSlider(w, "EffectSlider", 40.f);
    dialog.seSoundOnIcon = &OnIcon(w, 40.f);

    TermLabel(w, "VibrationLabel", "UI/SettingVibration", {Center, {-150.f, -90.f}, {260.f, 60.f}}, 38, Hex("#5a3212"));
    auto& box = Picture(w, "VibrationToggle", "UI/Common/Button_Gray", {Center, {150.f, -90.f}, {140.f, 70.f}});
    // The green check has the same size as the grey box, so it covers the box fully while the
    // toggle is on.
    auto& check = Picture(box.transform(), "Check", "UI/Common/Button_Green", {Center, {0.f, 0.f}, {140.f, 70.f}});
    // Presses pass through the check to the box beneath, which carries the toggle.
    check.raycastTarget = false;
    auto& toggle = box.gameObject().AddComponent<engine::ui::Toggle>();
    toggle.graphic = &check;
    dialog.vibrationalToggle = &toggle;
    dialog.vibeOnIcon = &OnIcon(w, -90.f);

    // This button belongs to the settings controller; the scene it leads to is built separately by
    // BuildHowToPlayScene.
    dialog.howToPlayButton = &TermButton(w, "HowToPlayButton", "UI/Common/Button_Blue", "UI/SettingHowToPlay",
                                         {Center, {0.f, -240.f}, {360.f, 100.f}}, 38);
}

void BuildHowToPlayScene(engine::Scene& scene) {
    const engine::Vector2 size{640.f, 880.f};
    // Order 110 puts this dialog above the settings dialog, which uses the default of 100.
    DialogFrame frame = MakeDialogFrame(scene, "UI/HowToPlayTitle", size, 110);
    auto& w = *frame.window;
    auto& window = w.gameObject().AddComponent<HowToPlayWindow>();
    window.backgroundAnimator = frame.backdrop;
    window.closeButton = &CloseButton(frame);
    // The page count is also written into the "/ 4" text below, so adding or removing a page means
    // changing both.
    const char* pages[] = {"UI/HowToPlayPage1", "UI/HowToPlayPage2", "UI/HowToPlayPage3", "UI/HowToPlayPage4"};
    int index = 0;
    for (const char* term : pages) {
        // The index is raised before use, so names run from Page1 to Page4 and the lines below see
        // a count from 1.
        auto& page = MakeRect(w, "Page" + std::to_string(++index), {Center, {0.f, 20.f}, {540.f, 560.f}});
        // Odd pages show the blue brother and even pages the pink one.
        Picture(page, "Picture", index % 2 ? "Shell/Brothers/Blue_Smile" : "Shell/Brothers/Pink_Happy",
                {Top, {0.f, -10.f}, {210.f, 280.f}});
        TermLabel(page, "Text", term, {Bottom, {0.f, 20.f}, {520.f, 220.f}}, 34, Hex("#5a3212"));
        Label(page, "Number", std::to_string(index) + " / 4", {Bottom, {0.f, -40.f}, {200.f, 50.f}}, 30,
              Hex("#7a5a32"));
        // Only the first page starts visible, since all four occupy the same place in the window.
        page.gameObject().SetActive(index == 1);
        // Pages are added in reading order, and the position in this list is the page's index for
        // the controller.
        window.explainObjects.push_back(&page.gameObject());
    }
    window.prevButton = &MakeButton(w, "PrevButton", "UI/Common/Button_Orange", "<", {Bottom, {-170.f, 30.f}, {160.f, 90.f}}, 48);
    window.nextButton = &MakeButton(w, "NextButton", "UI/Common/Button_Orange", ">", {Bottom, {170.f, 30.f}, {160.f, 90.f}}, 48);
}

void BuildExitConfirmScene(engine::Scene& scene) {
    const engine::Vector2 size{600.f, 480.f};
    // Order 200 is above both other dialogs here, so the exit question can appear over either of
    // them.
    DialogFrame frame = MakeDialogFrame(scene, "UI/ExitConfirmTitle", size, 200);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<ApplicationExitConfirmDialogManager>();
    dialog.backgroundAnimator = frame.backdrop;
    TermLabel(w, "Message", "UI/ExitConfirmMessage", {Center, {0.f, 40.f}, {540.f, 100.f}}, 34, Hex("#5a3212"));
    auto& exit = TermButton(w, "ExitButton", "UI/Common/Button_Red", "UI/ExitConfirmQuit", {Bottom, {-140.f, 40.f}, {240.f, 96.f}});
    auto& back = TermButton(w, "BackButton", "UI/Common/Button_Green", "UI/ExitConfirmBack", {Bottom, {140.f, 40.f}, {240.f, 96.f}});
    auto& close = CloseButton(frame);
    // This controller takes streams of clicks instead of button references, so the buttons must
    // exist before these lines. The close cross has a stream of its own, separate from the back
    // button's.
    dialog.exitButton = OnClickAsObservable(exit);
    dialog.backButton = OnClickAsObservable(back);
    dialog.closeButton = OnClickAsObservable(close);
}

}  // namespace popshop
