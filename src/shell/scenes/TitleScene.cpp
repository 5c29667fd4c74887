// Title: the street with the player's decorated stall and passers-by under the scene camera; on
// the canvas the logo and the tap-to-start prompt.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "market/CustomerData.h"
#include "market/MarketView.h"
#include "market/TitleShopFront.h"
#include "market/scenes/StallScene.h"
#include "market/templates/MarketTemplates.h"
#include "shell/ResolutionAdjustment.h"
#include "shell/Title.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/scenes/ShellUi.h"

namespace popshop {

namespace {

// The camera frames the stall's signboard to the street's far kerb between the logo and the prompt.
constexpr float kCameraCentreY = 3.6f;
constexpr float kCameraHalfHeight = 9.9f;
constexpr float kWalkerInterval = 3.f;

void PlaceLook(engine::Transform& parent, const char* look, engine::Vector3 at) {
    if (const auto* prefab = engine::ObjectTemplates::Find(look))
        engine::Object::Instantiate(*prefab, &parent).transform().SetLocalPosition(at);
}

}  // namespace

void BuildTitleScene(engine::Scene& scene) {
    using namespace ui;
    market::BuildFloorCamera(nullptr, kCameraCentreY, kCameraHalfHeight);
    auto& floor = engine::GameObject::Create("Title");
    market::BuildStreetBackdrop(floor.transform());
    auto& view = market::BuildStall(floor.transform());
    PlaceLook(floor.transform(), market::BlueBrotherLook, market::BlueBrotherPlace);
    PlaceLook(floor.transform(), market::PinkBrotherLook, {-2.6f, -0.3f, 0.f});

    auto& canvas = MakeCanvas(scene, "Canvas", 0);
    Picture(canvas, "Logo", "Shell/Title/Logo", {Top, {0.f, -60.f}, {620.f, 240.f}});
    auto& prompt = Picture(canvas, "StartObject", "Shell/Prompt", {Bottom, {0.f, 70.f}, {460.f, 100.f}});
    TermLabel(prompt.transform(), "Text", "UI/TitleTapToStart", {Center, {0.f, 2.f}, {440.f, 90.f}}, 48, Hex("#d9452b"));
    canvas.gameObject().AddComponent<ResolutionAdjustment>();  // measures once the game runs

    auto& looks = floor.AddComponent<CustomerData>();
    for (const auto& path : market::NormalCustomerLooks())
        if (const auto* look = engine::ObjectTemplates::Find(path)) looks.normalCustomerList.push_back(look);
    for (const auto& path : market::SpecialCustomerLooks())
        if (const auto* look = engine::ObjectTemplates::Find(path)) looks.specialCustomerList.push_back(look);
    auto& front = floor.AddComponent<TitleShopFront>();
    front.customerData = &looks;
    front.customerControllerPrefab = engine::ObjectTemplates::Find(market::CustomerControllerPrefab);
    front.marketView = &view;
    auto& title = floor.AddComponent<Title>();
    title.startObject = &prompt.gameObject();
    title.customerInterval.SetValue(kWalkerInterval);
}

}  // namespace popshop
