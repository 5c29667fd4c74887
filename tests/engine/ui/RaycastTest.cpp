// Which UI element the pointer hits: canvas order, draw order, raycast targets, groups, masks,
// world objects behind the UI, and dialogs of later scenes covering earlier ones.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Raycaster.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

namespace {

using engine::GameObject;
using engine::RaycastResult;
using engine::Vector2;
using namespace engine::ui;

std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.object() ? h.object()->name() : "<none>");
    return names;
}

// World objects under the point, as the physics query would report them.
class FakeWorld final : public engine::Raycaster {
public:
    std::vector<engine::Handle<GameObject>> objects;
    // Does no geometry test: each listed object is reported for whatever point is asked, appended
    // after the hits already in out. Tests can thus count on the object being hit everywhere and
    // look just at where it is ordered.
    void Raycast(Vector2 p, std::vector<RaycastResult>& out) const override {
        for (auto& o : objects) {
            RaycastResult r;
            r.gameObject = o;
            r.screenPosition = p;
            out.push_back(r);
        }
    }
};

class RaycastTest : public uitest::UiTest {};

// LowFront covers 100 to 200 on both axes and its child, placed inside it, 110 to 160; High covers
// 150 to 450. A higher canvas order wins first, then later siblings and children come before what
// they are drawn over.
TEST_F(RaycastTest, FrontmostComesFirstAcrossCanvasesAndDrawOrder) {
    Canvas& low = MakeCanvas("Low", 0);
    Canvas& high = MakeCanvas("High", 5);
    MakeGraphic("LowBack", low.transform(), {0, 0}, {400, 400});
    MakeGraphic("LowFront", low.transform(), {100, 100}, {100, 100});
    auto& child = MakeGraphic("LowFrontChild", GameObject::Find("LowFront")->transform(), {10, 10}, {50, 50});
    MakeGraphic("High", high.transform(), {150, 150}, {300, 300});
    auto& off = MakeGraphic("NoTarget", high.transform(), {0, 0}, {750, 1334});
    // It covers the whole 750 x 1334 area and is the last graphic of the front canvas, so it would
    // head each list below if it still took hits. The point (700, 1300) lies on it alone and must
    // give an empty list.
    off.raycastTarget = false;
    (void)child;

    struct Case {
        Vector2 at;
        std::vector<std::string> want;
    };
    // (160, 160) sits exactly on the child's far corner, 100 + 10 + 50, and still counts as
    // inside.
    for (auto& c : {Case{{120, 120}, {"LowFrontChild", "LowFront", "LowBack"}},
                    Case{{160, 160}, {"High", "LowFrontChild", "LowFront", "LowBack"}},
                    Case{{50, 50}, {"LowBack"}},
                    Case{{700, 1300}, {}}}) {
        EXPECT_EQ(Names(events().RaycastAll(c.at)), c.want) << c.at.x << "," << c.at.y;
    }
}

// The camera canvas has sorting order 100 against the overlay's 0, yet comes second: the render
// mode is weighed before the sorting order.
TEST_F(RaycastTest, OverlayCanvasesAreInFrontOfCameraCanvases) {
    auto& cameraObject = GameObject::Create("Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    Canvas& world = MakeCanvas("CameraCanvas", 100);
    world.renderMode = RenderMode::ScreenSpaceCamera;
    world.worldCamera = &camera;
    Canvas& overlay = MakeCanvas("Overlay", 0);
    MakeGraphic("Behind", world.transform(), {0, 0}, {200, 200});
    MakeGraphic("Front", overlay.transform(), {0, 0}, {200, 200});
    runtime.StepFrame();
    EXPECT_EQ(Names(events().RaycastAll({100, 100})), (std::vector<std::string>{"Front", "Behind"}));
}

// The steps build on one another: the mask added half way stays in place for the group checks
// after it. Panel covers 0 to 200 and Inside 50 to 350, so (100, 100) is on both and (300, 300) on
// Inside alone.
TEST_F(RaycastTest, GroupsAndMasksFilterHits) {
    Canvas& canvas = MakeCanvas("Canvas");
    auto& panel = MakeGraphic("Panel", canvas.transform(), {0, 0}, {200, 200});
    auto& group = panel.gameObject().AddComponent<CanvasGroup>();
    auto& inside = MakeGraphic("Inside", panel.transform(), {50, 50}, {300, 300});  // runs past the panel
    (void)inside;

    EXPECT_EQ(Names(events().RaycastAll({100, 100})), (std::vector<std::string>{"Inside", "Panel"}));
    EXPECT_EQ(Names(events().RaycastAll({300, 300})), (std::vector<std::string>{"Inside"}));

    // The mask clips children to the panel's own 200 x 200 rectangle, which puts (300, 300)
    // outside although Inside reaches there.
    panel.gameObject().AddComponent<RectMask2D>();
    EXPECT_EQ(Names(events().RaycastAll({300, 300})), std::vector<std::string>{}) << "clipped by the mask";

    // (100, 100) is within the mask, so the group alone decides here. It silences the panel it
    // sits on as well as the child below it.
    group.blocksRaycasts = false;
    EXPECT_EQ(Names(events().RaycastAll({100, 100})), std::vector<std::string>{});
    auto& own = GameObject::Find("Inside")->AddComponent<CanvasGroup>();
    // Inside no longer answers to the panel's group and is hit again. Panel itself still belongs
    // to the blocking group and stays out of the list.
    own.ignoreParentGroups = true;
    EXPECT_EQ(Names(events().RaycastAll({100, 100})), (std::vector<std::string>{"Inside"}));
}

TEST_F(RaycastTest, UiIsInFrontOfTheWorldAndAnswersPointerOverUi) {
    FakeWorld world;
    // The raycaster is a local object registered by reference through a static call, so it must be
    // removed before the test returns. The checks in between are EXPECTs, which carry on after a
    // failure and so still reach the removal.
    engine::EventSystem::AddRaycaster(world);
    auto& corn = GameObject::Create("Corn");
    world.objects.push_back(&corn);
    Canvas& canvas = MakeCanvas("Canvas");
    MakeGraphic("Header", canvas.transform(), {0, 1200}, {750, 134});

    // Header covers y from 1200 to 1334. Corn is reported at both points, so Header's place in
    // front of it comes from the ordering between raycasters.
    EXPECT_EQ(Names(events().RaycastAll({10, 1250})), (std::vector<std::string>{"Header", "Corn"}));
    EXPECT_EQ(Names(events().RaycastAll({10, 10})), (std::vector<std::string>{"Corn"}));

    input.Press({10, 1250});
    runtime.StepFrame();
    EXPECT_TRUE(events().IsPointerOverGameObject());
    // The pointer is still held down while it moves. Corn is hit at the new place, but the
    // question is about UI elements, so the answer has to turn false.
    input.Move({10, 10});
    runtime.StepFrame();
    EXPECT_FALSE(events().IsPointerOverGameObject()) << "over a world object only";
    engine::EventSystem::RemoveRaycaster(world);
}

TEST_F(RaycastTest, LaterScenesBackdropBlocksTheSceneBelow) {
    int clicks = 0;
    Canvas& main = MakeCanvas("MainCanvas");
    auto& button = MakeGraphic("Button", main.transform(), {100, 100}, {200, 100}).gameObject().AddComponent<Button>();
    button.onClick.AddListener([&] { ++clicks; });
    Tap({150, 150});
    // Shows that a tap at this point does reach the button; without it, an unchanged count after
    // the dialog opens would prove nothing.
    ASSERT_EQ(clicks, 1);

    engine::SceneManager::RegisterScene("Dialog", [](engine::Scene& scene) {
        auto& root = scene.CreateObject("DialogCanvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<CanvasScaler>();
        root.AddComponent<Canvas>();
        auto& backdrop = GameObject::Create("Backdrop", &root.transform());
        auto& rt = backdrop.AddComponent<RectTransform>();
        // Anchors on opposite corners with a zero size delta make the backdrop exactly as large as
        // its canvas, whatever the screen.
        rt.SetAnchors({0, 0}, {1, 1});
        rt.SetSizeDelta({0, 0});
        backdrop.AddComponent<Image>().color = {0, 0, 0, 0.5f};
    });
    engine::SceneManager::LoadSceneAsync("Dialog");
    // The load is asynchronous, so frames must pass before the scene's objects can be found.
    runtime.StepFrames(2);
    ASSERT_NE(GameObject::Find("Backdrop"), nullptr);

    Tap({150, 150});
    EXPECT_EQ(clicks, 1) << "the dialog's backdrop takes the tap";
    // Looks at the first hit alone, since the button may still be listed behind the backdrop.
    EXPECT_EQ(Names(events().RaycastAll({150, 150})).front(), "Backdrop");
    engine::SceneManager::UnregisterScene("Dialog");
}

}  // namespace
