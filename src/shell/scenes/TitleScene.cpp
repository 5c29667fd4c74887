// Title: the street with the player's decorated stall and passers-by under the scene camera (the
// market builds it); on the canvas the logo and the tap-to-start prompt.
#include "engine/core/GameObject.h"
#include "shell/ResolutionAdjustment.h"
#include "shell/ShellHooks.h"
#include "shell/Title.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/scenes/ShellUi.h"

namespace popshop {

namespace {

constexpr float kWalkerInterval = 3.f;

}  // namespace

void BuildTitleScene(engine::Scene& scene) {
    using namespace ui;
    const auto& street = ShellHooks::Get().buildTitleStreet;
    engine::GameObject& floor = street ? street() : engine::GameObject::Create("Title");

    auto& canvas = MakeCanvas(scene, "Canvas", 0);
    Picture(canvas, "Logo", "Shell/Title/Logo", {Top, {0.f, -60.f}, {620.f, 240.f}});
    auto& prompt = Picture(canvas, "StartObject", "Shell/Prompt", {Bottom, {0.f, 70.f}, {460.f, 100.f}});
    TermLabel(prompt.transform(), "Text", "UI/TitleTapToStart", {Center, {0.f, 2.f}, {440.f, 90.f}}, 48, Hex("#d9452b"));
    canvas.gameObject().AddComponent<ResolutionAdjustment>();  // measures once the game runs

    auto& title = floor.AddComponent<Title>();
    title.startObject = &prompt.gameObject();
    title.customerInterval.SetValue(kWalkerInterval);
}

}  // namespace popshop
