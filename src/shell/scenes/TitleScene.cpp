// Title: sky, the shop front with the logo, the two brothers, and the tap-to-start prompt.
#include "engine/core/GameObject.h"
#include "shell/ResolutionAdjustment.h"
#include "shell/Title.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/scenes/ShellUi.h"

namespace popshop {

void BuildTitleScene(engine::Scene& scene) {
    using namespace ui;
    auto& canvas = MakeCanvas(scene, "Canvas", 0);
    Fill(canvas, "Sky").gameObject().AddComponent<engine::ui::Image>().color = Hex("#8fd3ff");
    Picture(canvas, "Ground", "", {Bottom, {0.f, 0.f}, {750.f, 360.f}}, Hex("#9ad46a"));
    Picture(canvas, "Street", "", {Bottom, {0.f, 200.f}, {750.f, 90.f}}, Hex("#d8c3a0"));
    Picture(canvas, "ShopFront", "Shell/Title/ShopFront", {Bottom, {0.f, 280.f}, {700.f, 520.f}});
    Picture(canvas, "Logo", "Shell/Title/Logo", {Top, {0.f, -110.f}, {620.f, 240.f}});
    Picture(canvas, "BrotherBlue", "Shell/Brothers/Blue_Happy", {Bottom, {-220.f, 170.f}, {210.f, 280.f}});
    Picture(canvas, "BrotherPink", "Shell/Brothers/Pink_Cheer", {Bottom, {220.f, 170.f}, {210.f, 280.f}});

    auto& prompt = Picture(canvas, "StartObject", "Shell/Prompt", {Bottom, {0.f, 70.f}, {460.f, 100.f}});
    TermLabel(prompt.transform(), "Text", "UI/TitleTapToStart", {Center, {0.f, 2.f}, {440.f, 90.f}}, 48, Hex("#d9452b"));

    canvas.gameObject().AddComponent<ResolutionAdjustment>();  // measures once the game runs
    auto& title = engine::GameObject::Create("Title", &canvas).AddComponent<Title>();
    title.startObject = &prompt.gameObject();
}

}  // namespace popshop
