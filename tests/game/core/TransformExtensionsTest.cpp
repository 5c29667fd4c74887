/*
 * Tests helpers that search, edit and measure transforms. The search tests build small trees with
 * Make, label some objects with Marker and record the hits through callbacks, so that both the
 * returned flag and the order of visits can be checked. The others cover layers, destroying
 * children, scale, position, parenting, distance checks and bounds, mostly with numbers that tell
 * world values from local ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TransformExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"

namespace popshop {
namespace {

using TE = TransformExtensions;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// A marker component that carries a label, to see which one a search found.
struct Marker : engine::Component {
    std::string label;
};

class TransformExtensionsTest : public ::testing::Test {
protected:
    // Without a marker text the object gets no Marker at all, which gives the searches objects
    // they have to pass over.
    GameObject& Make(const std::string& name, Transform* parent = nullptr, const char* marker = nullptr) {
        GameObject& go = GameObject::Create(name, parent);
        if (marker) go.AddComponent<Marker>().label = marker;
        return go;
    }
    // The callback appends to the fixture's found list, so a search that reports several
    // components leaves their labels in the order it visited them.
    std::function<void(Marker&)> Collect() {
        return [this](Marker& m) { found.push_back(m.label); };
    }

    engine::TestRuntime rt;
    std::vector<std::string> found;
};

TEST_F(TransformExtensionsTest, FindersSearchInTheirOrder) {
    //  root(R)
    //   ├─ a ── a1(A1) ── a11(A11)
    //   │        a2
    //   └─ b(B) ── b1(B1)
    Transform& root = Make("root", nullptr, "R").transform();
    Transform& a = Make("a", &root).transform();
    Transform& a1 = Make("a1", &a, "A1").transform();
    Make("a11", &a1, "A11");
    Make("a2", &a);
    Transform& b = Make("b", &root, "B").transform();
    Transform& b1 = Make("b1", &b, "B1").transform();

    struct Case { const char* what; std::function<bool()> search; bool result; std::vector<std::string> found; };
    // The objects a and a2 carry no marker. From root, FindChildrensComponent looks at all direct
    // children first and so stops at B, although A1 sits under the earlier child a.
    // FindAllChildrensComponent goes down each branch before the next and gives A1, A11, B, B1.
    // The upward searches from b1 begin at its parent, so B1 itself is not reported.
    const Case cases[] = {
        {"own object", [&] { return TE::FindComponent<Marker>(root, Collect()); }, true, {"R"}},
        {"own object without one", [&] { return TE::FindComponent<Marker>(a, Collect()); }, false, {}},
        {"first direct child", [&] { return TE::FindChildComponent<Marker>(root, Collect()); }, true, {"B"}},
        {"every direct child", [&] { return TE::FindAllChildComponent<Marker>(a, Collect()); }, true, {"A1"}},
        {"children before grandchildren", [&] { return TE::FindChildrensComponent<Marker>(root, Collect()); }, true,
         {"B"}},
        {"deep search below a", [&] { return TE::FindChildrensComponent<Marker>(a, Collect()); }, true, {"A1"}},
        {"grandchildren before the next child, never t itself",
         [&] { return TE::FindAllChildrensComponent<Marker>(root, Collect()); }, true, {"A1", "A11", "B", "B1"}},
        {"nearest ancestor", [&] { return TE::FindParentsComponent<Marker>(b1, Collect()); }, true, {"B"}},
        {"every ancestor", [&] { return TE::FindAllParentsComponent<Marker>(b1, Collect()); }, true, {"B", "R"}},
        {"no ancestor", [&] { return TE::FindParentsComponent<Marker>(root, Collect()); }, false, {}},
    };
    for (const auto& c : cases) {
        // All cases share one list, so the labels of the previous search must go first.
        found.clear();
        EXPECT_EQ(c.search(), c.result) << c.what;
        EXPECT_EQ(found, c.found) << c.what;
    }
}

TEST_F(TransformExtensionsTest, NameSearchesAreExact) {
    Transform& root = Make("Root").transform();
    Transform& panel = Make("Panel", &root).transform();
    Transform& button = Make("Button", &panel).transform();
    Make("ButtonFrame", &root);

    std::vector<std::string> names;
    // Records the full path and not just the name, which shows exactly which object was found.
    auto collect = [&](Transform& t) { names.push_back(TE::GetPath(t)); };
    EXPECT_FALSE(TE::FindChildByName(root, "Button", collect)) << "grandchildren are not looked at";
    EXPECT_FALSE(TE::FindChildByName(root, "Butt", collect)) << "containing the name is not enough";
    EXPECT_TRUE(TE::FindChildrensByName(root, "Button", collect));
    EXPECT_TRUE(TE::FindParentByName(button, "Root", collect));
    // The first ancestor of the button whose name contains the text is its parent, Panel; Root
    // does not contain it.
    EXPECT_TRUE(TE::FindParentByContainsName(button, "ane", collect));
    EXPECT_FALSE(TE::FindParentByName(button, "Button", collect)) << "t itself is no ancestor";
    // Six searches ran, but only the three that succeeded added a name, so a failed search must
    // not call back.
    EXPECT_EQ(names, (std::vector<std::string>{"Root/Panel/Button", "Root", "Root/Panel"}));
    EXPECT_EQ(TE::GetPath(root), "Root");

    names.clear();
    TE::AllChildrens(root, collect);
    // The walk leaves out root itself and goes depth first: Panel's child Button comes before
    // Panel's sibling ButtonFrame.
    EXPECT_EQ(names, (std::vector<std::string>{"Root/Panel", "Root/Panel/Button", "Root/ButtonFrame"}));
}

TEST_F(TransformExtensionsTest, SetLayerReachesEveryObjectBelow) {
    Transform& root = Make("Root").transform();
    Transform& child = Make("Child", &root).transform();
    GameObject& grandchild = Make("Grandchild", &child);
    GameObject& outside = Make("Outside");
    // The layer name UI resolves to number 5. The object outside the tree keeps layer 0, which
    // shows that the change stays below root.
    TE::SetLayer(root, "UI");
    EXPECT_EQ(root.gameObject().layer(), 5);
    EXPECT_EQ(grandchild.layer(), 5);
    EXPECT_EQ(outside.layer(), 0);
    // This overload takes the number directly and starts lower down, so the parent keeps 5 while
    // the grandchild changes to 2.
    TE::SetLayer(child, 2);
    EXPECT_EQ(root.gameObject().layer(), 5);
    EXPECT_EQ(grandchild.layer(), 2);
}

TEST_F(TransformExtensionsTest, DestroyAllChildrensEmptiesAtOnce) {
    Transform& list = Make("List").transform();
    // With no children the call must simply do nothing.
    TE::DestroyAllChildrens(list);
    EXPECT_EQ(list.childCount(), 0);
    // Three children of the same name: removal has to cope with the child list shrinking as it
    // goes and must not skip any.
    for (int i = 0; i < 3; ++i) Make("Item", &list);
    TE::DestroyAllChildrens(list);
    EXPECT_EQ(list.childCount(), 0) << "gone before the end of the frame";
}

TEST_F(TransformExtensionsTest, ScaleShowsAndHides) {
    GameObject& view = Make("View");
    TE::SetLocalScale(view.transform(), 0);
    EXPECT_TRUE(view.activeSelf()) << "hidden by scale, still active";
    EXPECT_EQ(view.transform().localScale(), Vector3(0, 0, 0));
    TE::SetLocalScale(view.transform(), 1);
    EXPECT_EQ(view.transform().localScale(), Vector3(1, 1, 1));
    // From (1, 1, 1), multiplying y by 3 gives (1, 3, 1), and adding 1 to every axis gives (2, 4,
    // 2).
    TE::MulLocalScaleY(view.transform(), 3);
    TE::AddLocalScale(view.transform(), 1);
    EXPECT_EQ(view.transform().localScale(), Vector3(2, 4, 2));
}

TEST_F(TransformExtensionsTest, AxisEditsAndParenting) {
    Transform& parent = Make("Parent").transform();
    // The parent is both moved and scaled so that world and local values differ. With a parent at
    // the origin and scale 1, a mix-up of the two would go unnoticed.
    parent.SetPosition({10, 0, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = Make("Child").transform();
    child.SetPosition({1, 2, 3});

    TE::AddChildKeepState(parent, child);
    EXPECT_EQ(child.parent(), &parent);
    EXPECT_EQ(child.position(), Vector3(1, 2, 3)) << "world position kept";
    // World coordinates again: (1, 2, 3) becomes (1, 7, 3) with y set to 7, then (2, 7, 3) with 1
    // added to x.
    TE::SetPositionY(child, 7);
    TE::AddPositionX(child, 1);
    EXPECT_EQ(child.position(), Vector3(2, 7, 3));
    TE::SetLocalPositionZ(child, 0);
    EXPECT_EQ(child.localPosition().z, 0);

    Transform& other = Make("Other").transform();
    other.SetPosition({5, 5, 5});
    // Unlike AddChildKeepState, this gives up the old placement: the local position becomes zero
    // and the local scale one, so the object lands on its parent at (10, 0, 0).
    TE::AddChild(parent, other);
    EXPECT_EQ(other.localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(other.localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(other.position(), Vector3(10, 0, 0));

    TE::SetLocalEulerAnglesZ(other, 90);
    // Angles are compared within a small tolerance, not for exact equality. The second step adds
    // to the first: 90 and 45 make 135.
    EXPECT_NEAR(other.localEulerAngles().z, 90, 1e-3f);
    TE::AddLocalEulerAnglesZ(other, 45);
    EXPECT_NEAR(other.localEulerAngles().z, 135, 1e-3f);
}

TEST_F(TransformExtensionsTest, NearChecksUseWorldOrLocalPositions) {
    Transform& parent = Make("Parent").transform();
    parent.SetPosition({100, 0, 0});
    Transform& a = Make("A", &parent).transform();
    Transform& b = Make("B").transform();
    a.SetLocalPosition({0, 0, 0});
    b.SetPosition({0, 0, 0});
    // In world space a is at (100, 0, 0) and b at the origin, far beyond the limit of 1. Their
    // local positions are both zero, so the local check passes for the same pair.
    EXPECT_FALSE(TE::NearCheck(a, b, 1));
    EXPECT_TRUE(TE::LocalNearCheck(a, b, 1));
    // Only y counts here and both are at 0, so a limit of 0 passes: the limit itself is included.
    EXPECT_TRUE(TE::NearCheckY(a, b, 0));
    // The offset is (3, 4, 0), whose length is exactly 5, so the full distance check includes its
    // limit as well.
    EXPECT_TRUE(TE::NearCheck(a, Vector3{103, 4, 0}, 5));
}

TEST_F(TransformExtensionsTest, BoundsFollowTheTransform) {
    Transform& t = Make("T").transform();
    t.SetPosition({1, 2, 3});
    t.SetLocalScale({2, 2, 2});
    // The centre moves from the origin to the transform's position and the unit size doubles with
    // the scale.
    const Bounds world = TE::TransformBounds(t, {{0, 0, 0}, {1, 1, 1}});
    EXPECT_EQ(world.center, Vector3(1, 2, 3));
    EXPECT_EQ(world.size, Vector3(2, 2, 2));
    // The inverse takes the position away and halves the size, which must bring back the bounds
    // the test began with.
    const Bounds back = TE::InverseTransformBounds(t, world);
    EXPECT_EQ(back.center, Vector3(0, 0, 0));
    EXPECT_EQ(back.size, Vector3(1, 1, 1));
}

}  // namespace
}  // namespace popshop
