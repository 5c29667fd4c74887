// The brothers' conversation: the two figures (their face animators take the face triggers), the
// speaker's name plate and the speech box at the bottom of the screen.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteLibrary.h"
#include "shell/BrotherConversation.h"
#include "shell/scenes/DialogFrame.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/scenes/ShellUi.h"
#include "shell/templates/BrotherFaces.h"
#include "shell/templates/DialogBackdrop.h"

namespace popshop {
namespace {

using namespace ui;

// Builds the conversation scene and hands its parts to one BrotherConversation component. The
// figures, the position markers, the speech box and the name plates are made under a common root,
// and the controller receives references to them. Markers are bare rects that only hold a
// position, at the same height of 330 as the figures.
engine::Transform& Marker(engine::Transform& parent, const char* name, float x) {
    return MakeRect(parent, name, {Bottom, {x, 330.f}, {10.f, 10.f}});
}

}  // namespace

void BuildConversationScene(engine::Scene& scene) {
    // The order of 300 is higher than the 100, 110 and 200 used by the dialog scenes.
    auto& canvas = MakeCanvas(scene, "Canvas", 300);
    auto& backdrop = DialogBackdrop::Make(canvas);
    auto& root = Fill(canvas, "Conversation");
    auto& conversation = root.gameObject().AddComponent<BrotherConversation>();
    // The backdrop is a child of the canvas, not of the conversation root, so changes to the
    // root's transform leave it alone.
    conversation.backgroundAnimator = TriggerOn(backdrop);

    auto& blue = Picture(root, "BrotherBlue", "Shell/Brothers/Blue_Normal", {Bottom, {-150.f, 330.f}, {300.f, 400.f}});
    auto& pink = Picture(root, "BrotherPink", "Shell/Brothers/Pink_Normal", {Bottom, {150.f, 330.f}, {300.f, 400.f}});
    conversation.brotherBlue = &blue.transform();
    conversation.brotherPink = &pink.transform();
    // Static, so each controller is built the first time the scene is built and shared by later
    // builds; the attached animators refer to the same one.
    static const auto blueFaces = BrotherFaces::Controller("Shell/Brothers/Blue_", BrotherFaces::BlueFaces());
    static const auto pinkFaces = BrotherFaces::Controller("Shell/Brothers/Pink_", BrotherFaces::PinkFaces());
    conversation.brotherBlueAnimator = TriggerOn(BrotherFaces::Attach(blue, blueFaces));
    conversation.brotherPinkAnimator = TriggerOn(BrotherFaces::Attach(pink, pinkFaces));
    // Each brother has two targets: x 0 when alone, and 160 to his own side when both are shown.
    // The pictures themselves start at 150 to either side, so the first move to a shared target
    // shifts them by 10.
    conversation.brotherBlueTarget = &Marker(root, "BlueAlone", 0.f);
    conversation.brotherPinkTarget = &Marker(root, "PinkAlone", 0.f);
    conversation.brotherBlueBothTarget = &Marker(root, "BlueBoth", -160.f);
    conversation.brotherPinkBothTarget = &Marker(root, "PinkBoth", 160.f);

    auto& box = Picture(root, "SpeechBox", "Shell/SpeechBox", {Bottom, {0.f, 60.f}, {700.f, 260.f}});
    // The text starts empty; the controller gets the label to write into.
    conversation.brotherText = &Label(box.transform(), "Text", "", {Center, {0.f, -14.f}, {640.f, 190.f}}, 36,
                                      Hex("#3b2a20"), engine::TextAnchor::MiddleLeft);
    // The plates are children of the speech box and so move with it. Each call makes one plate
    // with its localised name and returns the object, so that the controller can switch it as a
    // whole.
    auto plate = [&](const char* name, const char* term, float x, const char* color) -> engine::GameObject& {
        auto& p = Picture(box.transform(), name, "Shell/NamePlate", {TopLeft, {x, 40.f}, {220.f, 64.f}});
        TermLabel(p.transform(), "Name", term, {Center, {0.f, 0.f}, {210.f, 60.f}}, 32, Hex(color));
        return p.gameObject();
    };
    // All three share x 30 and so lie on top of each other; they are meant to be shown one at a
    // time.
    conversation.blueNameObject = &plate("BlueName", "UI/ConversationNameBlue", 30.f, "#1f4f8f");
    conversation.pinkNameObject = &plate("PinkName", "UI/ConversationNamePink", 30.f, "#a33a72");
    conversation.bothNameObject = &plate("BothName", "UI/ConversationNameBoth", 30.f, "#5a3212");
}

}  // namespace popshop
