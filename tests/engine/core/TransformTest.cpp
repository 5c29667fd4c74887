// Transform hierarchy maths (world from local through the parent chain, re-parenting that keeps
// or drops the world placement), sibling order, paths, and the rotation maths it stands on.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/TestRuntime.h"
#include "engine/core/Transform.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

::testing::AssertionResult Near(Vector3 got, Vector3 want, float eps = 1e-4f) {
    // Compares the length of the difference, not each component, and a length equal to the
    // tolerance passes. A NaN fails, because the comparison is then false.
    if ((got - want).magnitude() <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got << ", want " << want;
}

class TransformTest : public ::testing::Test {
protected:
    engine::TestRuntime runtime;
    // A null parent makes a root object. The reference belongs to the created object, so it is
    // good only while that object keeps this transform.
    Transform& Make(const char* name, Transform* parent = nullptr) { return GameObject::Create(name, parent).transform(); }
};

TEST_F(TransformTest, WorldPlacementComposesThroughTheParentChain) {
    struct Case {
        Vector3 parentPos; float parentZ; Vector3 parentScale; Vector3 childLocal; Vector3 wantWorld;
    };
    // Scale applies first, then rotation, then the parent's position. In the last row (1,0,0) is
    // doubled to (2,0,0), turned by 90 degrees to (0,2,0) and moved by (5,5,0) to (5,7,0).
    for (auto c : {Case{{0, 0, 0}, 0, {1, 1, 1}, {1, 2, 3}, {1, 2, 3}},
                   Case{{10, -5, 0}, 0, {1, 1, 1}, {1, 2, 0}, {11, -3, 0}},
                   Case{{0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
                   Case{{0, 0, 0}, 0, {2, 3, 1}, {1, 1, 0}, {2, 3, 0}},
                   Case{{5, 5, 0}, 90, {2, 2, 1}, {1, 0, 0}, {5, 7, 0}}}) {
        Transform& parent = Make("parent");
        parent.SetLocalPosition(c.parentPos);
        parent.SetLocalRotation(Quaternion::Euler(0, 0, c.parentZ));
        parent.SetLocalScale(c.parentScale);
        Transform& child = Make("child", &parent);
        child.SetLocalPosition(c.childLocal);
        EXPECT_TRUE(Near(child.position(), c.wantWorld)) << "parent at " << c.parentPos << " turned " << c.parentZ;
        // A transform's own world position is the origin of its local space, whatever the parent's
        // placement.
        EXPECT_TRUE(Near(child.InverseTransformPoint(child.position()), {0, 0, 0}));

        child.SetPosition({3, 4, 0});  // and back through the inverse
        EXPECT_TRUE(Near(child.position(), {3, 4, 0}));
        // Each row builds its own pair, so the previous one is removed at once; neither reference
        // may be used after this.
        engine::Object::DestroyImmediate(parent.gameObject());
    }
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementOnlyWhenAsked) {
    Transform& a = Make("a");
    a.SetLocalPosition({10, 0, 0});
    a.SetLocalRotation(Quaternion::Euler(0, 0, 90));
    a.SetLocalScale({2, 2, 2});
    Transform& b = Make("b");
    b.SetLocalPosition({1, 1, 0});

    // Keeping the world placement means rewriting the local one: b's local position becomes (0.5,
    // 4.5, 0), since doubling gives (1,9,0), the turn gives (-9,1,0) and adding (10,0,0) gives
    // (1,1,0).
    b.SetParent(&a, true);
    EXPECT_TRUE(Near(b.position(), {1, 1, 0}));
    EXPECT_TRUE(Near(b.lossyScale(), {1, 1, 1}));
    EXPECT_TRUE(Near(b.eulerAngles(), {0, 0, 0}, 1e-3f));

    b.SetParent(nullptr, true);
    b.SetLocalPosition({1, 0, 0});
    // Here the local values stay and the world ones follow: (1,0,0) doubles to (2,0,0), turns to
    // (0,2,0) and lands at (10,2,0).
    b.SetParent(&a, false);
    EXPECT_TRUE(Near(b.localPosition(), {1, 0, 0}));
    EXPECT_TRUE(Near(b.position(), {10, 2, 0}));
}

// Either call would close a loop in the parent chain, which a walk up to the root would never
// leave. The last check shows that a refused call leaves the existing link in place.
TEST_F(TransformTest, ParentingUnderItselfOrADescendantIsRefused) {
    Transform& a = Make("a");
    Transform& b = Make("b", &a);
    EXPECT_THROW(a.SetParent(&a), std::invalid_argument);
    EXPECT_THROW(a.SetParent(&b), std::invalid_argument);
    EXPECT_EQ(b.parent(), &a);
}

TEST_F(TransformTest, SiblingOrderAndPaths) {
    Transform& root = Make("Canvas");
    Transform& footer = Make("Footer", &root);
    Transform& header = Make("Header", &root);
    Transform& button = Make("Button", &footer);
    EXPECT_EQ(root.childCount(), 2);
    EXPECT_EQ(&root.GetChild(1), &header);
    EXPECT_THROW(root.GetChild(2), std::out_of_range);
    EXPECT_THROW(root.GetChild(-1), std::out_of_range);

    // Moving Header to the front pushes Footer to 1. Making Header last again returns Footer to 0,
    // so the request for 99 below really moves it.
    header.SetSiblingIndex(0);
    EXPECT_EQ(&root.GetChild(0), &header);
    EXPECT_EQ(footer.GetSiblingIndex(), 1);
    header.SetAsLastSibling();
    EXPECT_EQ(header.GetSiblingIndex(), 1);
    footer.SetSiblingIndex(99);
    EXPECT_EQ(footer.GetSiblingIndex(), 1) << "clamped to the last place";

    EXPECT_EQ(root.Find("Footer/Button"), &button);
    EXPECT_EQ(root.Find("Button"), nullptr) << "Find looks at direct children, then down the path";
    // A path with slashes is followed from the root object, while a plain name is found at any
    // depth.
    EXPECT_EQ(GameObject::Find("Canvas/Footer/Button"), &button.gameObject());
    EXPECT_EQ(GameObject::Find("Button"), &button.gameObject());
    // Button itself stays switched on; its inactive parent is enough to hide it from the global
    // lookup.
    footer.gameObject().SetActive(false);
    EXPECT_EQ(GameObject::Find("Button"), nullptr) << "only active objects";
    EXPECT_EQ(root.Find("Footer/Button"), &button) << "a transform finds inactive children";
}

TEST_F(TransformTest, TheChangeStampGrowsWhenTheWorldPlacementMayHaveChanged) {
    Transform& pan = Make("pan");
    Transform& piece = Make("piece", &pan);
    Transform& other = Make("other");
    struct Case { const char* what; std::function<void()> change; bool moved; };
    // The rows run in order on the same objects and build on each other: the last one expects no
    // change only because an earlier row moved piece from pan to other.
    const Case cases[] = {
        {"own position", [&] { piece.SetPosition({1, 0, 0}); }, true},
        {"own rotation", [&] { piece.SetLocalEulerAngles({0, 0, 30}); }, true},
        {"own scale", [&] { piece.SetLocalScale({2, 2, 1}); }, true},
        {"the parent's position", [&] { pan.Translate({0, 1, 0}); }, true},
        {"a new parent", [&] { piece.SetParent(&other, false); }, true},
        {"a sibling order", [&] { piece.SetAsFirstSibling(); }, false},
        {"an unrelated object", [&] { pan.SetLocalPosition({5, 5, 0}); }, false},  // no longer the parent
    };
    for (const Case& c : cases) {
        // Read afresh for each row, so only the growth caused by that one change counts, not the
        // stamp's value.
        std::uint64_t before = piece.changeStamp();
        c.change();
        EXPECT_EQ(piece.changeStamp() > before, c.moved) << c.what;
    }
}

// A UI transform replaces the plain one and keeps the hierarchy and placement.
class RectLike : public Transform {
public:
    // Counts calls of the hook below, so a test can tell a real change of parent from the
    // replacement of the plain transform.
    int parentChanges = 0;
protected:
    void OnTransformParentChanged() override { ++parentChanges; }
};

TEST_F(TransformTest, AddingATransformSubclassReplacesTheTransform) {
    Transform& parent = Make("Canvas");
    Transform& middle = Make("Panel", &parent);
    Transform& child = Make("Button", &middle);
    // Gives the parent a second child, so a replacement that was merely appended would end up at
    // index 1 and fail the check for index 0.
    Make("Sibling", &parent);
    middle.SetLocalPosition({1, 2, 3});
    middle.SetSiblingIndex(0);
    // From here on rect stands in for middle, and the old reference is not used again.
    RectLike& rect = middle.gameObject().AddComponent<RectLike>();
    EXPECT_EQ(&rect.gameObject().transform(), &rect);
    EXPECT_EQ(rect.gameObject().GetComponent<Transform>(), &rect);
    EXPECT_EQ(rect.parent(), &parent);
    EXPECT_EQ(&parent.GetChild(0), &rect) << "same sibling place";
    EXPECT_EQ(child.parent(), &rect);
    EXPECT_TRUE(Near(rect.localPosition(), {1, 2, 3}));
    rect.SetParent(nullptr);
    // Exactly one call, from SetParent just above: taking over the plain transform's parent did
    // not raise the hook.
    EXPECT_EQ(rect.parentChanges, 1);
}

TEST(RotationMaths, EulerAnglesReadBackInZeroTo360) {
    struct Case { Vector3 in; Vector3 want; };
    // Angles come back wrapped into one turn: -90 reads as 270, 450 as 90 and -30 as 330. At x =
    // 90 the y and z turns share an axis, so that row checks that the split comes back as zeros.
    for (auto c : {Case{{0, 0, 0}, {0, 0, 0}}, Case{{0, 0, -90}, {0, 0, 270}}, Case{{0, 0, 450}, {0, 0, 90}},
                   Case{{30, 45, 60}, {30, 45, 60}}, Case{{-30, 200, 10}, {330, 200, 10}},
                   Case{{90, 0, 0}, {90, 0, 0}}}) {
        Vector3 got = Quaternion::Euler(c.in).eulerAngles();
        EXPECT_TRUE(Near(got, c.want, 2e-3f)) << "from " << c.in;
        // The range is half open: 0 is allowed and 360 is not.
        EXPECT_TRUE(got.x >= 0 && got.x < 360 && got.y >= 0 && got.y < 360 && got.z >= 0 && got.z < 360);
    }
}

TEST(RotationMaths, RotationOrderIsZThenXThenY) {
    // The order shows in the result: with y applied first, up would stay up and the x turn would
    // then take it to forward instead of right.
    Quaternion q = Quaternion::Euler(90, 90, 0);
    // x by 90 takes up to forward, then y by 90 takes forward to right.
    EXPECT_TRUE(Near(q * Vector3::up(), Vector3::right()));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up()));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3{1, 2, 3}), {1, 2, 3}));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 0, 30)), 30.f, 1e-3f);
}

TEST(Mathf, ScalarHelpers) {
    using engine::Mathf;
    // A negative value wraps upwards: -1 plus one length of 360 is 359. PingPong below climbs to 2
    // and turns back, so 3 reads as 1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.f, 360.f), 359.f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.f, 2.f), 1.f);
    // Equal ends leave no range to divide by, and the result is 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.f, 2.f, 5.f), 0.f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.f, 10.f, 1.5f), 10.f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, 1.f, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.f, 1.f, 0.5f), 0.5f);
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2) << "halves go to the even number";
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    // Takes the short way round: 10 - 350 is -340, which is the same turn as +20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.f, 10.f), 20.f);
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
}

TEST(LayerMask, NamesAndMasks) {
    using engine::LayerMask;
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Popcorn"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers are not found by an empty name";
    // Layer names are set through a static call, so the name would stay for later tests; the end
    // of this test clears it again.
    LayerMask::SetLayerName(8, "Popcorn");
    EXPECT_EQ(LayerMask::NameToLayer("Popcorn"), 8);
    // A name without a layer adds no bit, so the mask is 1 + 256 = 257.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Popcorn", "Nothing"}), (1u << 0) | (1u << 8));
    EXPECT_TRUE((LayerMask{1u << 8}).Contains(8));
    // 40 lies beyond the mask's 32 bits, where a plain shift would be undefined; the answer is
    // simply false.
    EXPECT_FALSE((LayerMask{1u << 8}).Contains(40));
    EXPECT_THROW(LayerMask::SetLayerName(32, "x"), std::out_of_range);
    LayerMask::SetLayerName(8, "");
    EXPECT_EQ(LayerMask::LayerToName(8), "");
}

}  // namespace
