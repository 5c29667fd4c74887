// 2D physics on Box2D: impulses and forces, resting contacts and collision callbacks, layer
// filtering, trigger enter/stay/exit (also when a callback switches a collider off), and the
// point queries. Every frame below is one 0.02 s fixed step.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Colliders2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsCallbacks2D.h"
#include "engine/physics/PhysicsEvents2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Each test builds a small scene in a fresh runtime, steps it by hand and reads the outcome from
// transforms, velocities, point queries or a journal of callbacks. All listeners of a test append
// to the same journal, so its order is the order in which callbacks arrived across objects. Step()
// empties the journal before its one frame, while calling the runtime's StepFrames directly lets
// lines pile up over many frames. Gravity, ignored layers and the trigger-query flag are set
// through statics of Physics2D rather than on a scene object.
constexpr float kStep = 0.02f;

// Writes what its object hears, as "enter B" / "stay B" / "exit B" / "hit B".
class Listener : public Component, public PhysicsCallbacks2D {
public:
    // Not owned. While it is null, Note drops its line; Listen() points it at the fixture's
    // journal.
    std::vector<std::string>* journal = nullptr;
    // Runs after the line is written, so a hook that switches the other collider off cannot lose
    // the entry.
    std::function<void(Collider2D&)> onEnter;
    // Keeps the latest hit, so its contacts and velocity can be checked once the stepping is over.
    Collision2D lastHit;

    void OnTriggerEnter2D(Collider2D& other) override {
        Note("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay2D(Collider2D& other) override { Note("stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }
    void OnCollisionEnter2D(const Collision2D& collision) override {
        lastHit = collision;
        Note("hit", *collision.collider);
    }

private:
    void Note(const char* what, Collider2D& other) {
        if (journal) journal->push_back(std::string(what) + " " + other.name());
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    // Dynamic bodies then move only by what a test does to them; tests about falling set their own
    // gravity.
    void SetUp() override { Physics2D::SetGravity({0.f, 0.f}); }

    GameObject& Object(const std::string& name, Vector2 at) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(at);
        return object;
    }
    template <class C>
    C& WithCollider(GameObject& object, bool trigger = false) {
        C& collider = object.AddComponent<C>();
        collider.SetIsTrigger(trigger);
        return collider;
    }
    Listener& Listen(GameObject& object) {
        Listener& listener = object.AddComponent<Listener>();
        listener.journal = &journal;
        return listener;
    }
    // Returns a copy, which the clearing in the next Step() leaves untouched.
    std::vector<std::string> Step() {
        journal.clear();
        rt.StepFrame(kStep);
        return journal;
    }
    using Lines = std::vector<std::string>;

    TestRuntime rt;
    std::vector<std::string> journal;
};

TEST_F(PhysicsTest, ImpulsesForcesAndGravityChangeTheVelocityByTheMass) {
    struct Case { const char* what; float mass; ForceMode2D mode; Vector2 push; float gravityScale; Vector2 want; };
    Physics2D::SetGravity({0.f, -10.f});
    // An impulse changes velocity by push / mass: 10 / 2 = 5. A force acts for the step's length:
    // 10 / 1 * 0.02 = 0.2. Gravity needs no mass: -10 * 0.5 * 0.02 = -0.1. The other rows have
    // gravity scale 0, so the world's -10 does not show in them.
    const Case cases[] = {
        {"impulse on mass 2", 2.f, ForceMode2D::Impulse, {10.f, 0.f}, 0.f, {5.f, 0.f}},
        {"impulse on mass 1", 1.f, ForceMode2D::Impulse, {0.f, 3.f}, 0.f, {0.f, 3.f}},
        {"force for one step", 1.f, ForceMode2D::Force, {10.f, 0.f}, 0.f, {0.2f, 0.f}},
        {"half gravity", 1.f, ForceMode2D::Impulse, {0.f, 0.f}, 0.5f, {0.f, -0.1f}},
    };
    for (const Case& c : cases) {
        GameObject& body = Object(c.what, {0.f, 0.f});
        WithCollider<CircleCollider2D>(body);
        auto& rb = body.AddComponent<Rigidbody2D>();
        rb.SetMass(c.mass);
        rb.SetGravityScale(c.gravityScale);
        rb.AddForce(c.push, c.mode);
        Step();
        EXPECT_NEAR(rb.velocity().x, c.want.x, 1e-4f) << c.what;
        EXPECT_NEAR(rb.velocity().y, c.want.y, 1e-4f) << c.what;
        // Every row puts its body at the origin, so one left over would overlap the next and push
        // it. The fixture has a method called Object too, but before :: the language looks up only
        // types and namespaces, so this reaches the engine's class.
        Object::DestroyImmediate(body);
    }
    // The body moves its transform: 1 s at 5 units per second.
    GameObject& puck = Object("puck", {0.f, 0.f});
    WithCollider<CircleCollider2D>(puck);
    auto& rb = puck.AddComponent<Rigidbody2D>();
    rb.SetGravityScale(0.f);
    rb.SetMass(2.f);
    rb.AddForce({10.f, 0.f}, ForceMode2D::Impulse);
    rt.StepFrames(50, kStep);
    EXPECT_NEAR(puck.transform().position().x, 5.f, 1e-3f);
}

TEST_F(PhysicsTest, AFallingBodyLandsOnAStaticColliderAndReportsTheHitOnce) {
    Physics2D::SetGravity({0.f, -9.81f});
    GameObject& ground = Object("ground", {0.f, -1.f});
    WithCollider<BoxCollider2D>(ground).SetSize({10.f, 1.f});
    GameObject& ball = Object("ball", {0.f, 1.f});
    WithCollider<CircleCollider2D>(ball).SetRadius(0.25f);
    ball.AddComponent<Rigidbody2D>();
    Listener& heard = Listen(ball);
    Listen(ground);
    // Two seconds, while the fall takes about half a second; the rest is spent resting on the
    // ground.
    rt.StepFrames(100, kStep);
    // Sorted because it does not matter which side hears first. Each line names the other object,
    // so "hit ball" comes from the ground. Just two lines after 100 steps show that a resting
    // contact is not reported again.
    std::sort(journal.begin(), journal.end());
    EXPECT_EQ(journal, (Lines{"hit ball", "hit ground"}));
    // The centre rests one radius above the face: -0.5 + 0.25 = -0.25. The tolerance leaves room
    // for the slight overlap Box2D allows between touching shapes.
    EXPECT_NEAR(ball.transform().position().y, -0.25f, 0.02f);  // resting on the top face at -0.5
    ASSERT_FALSE(heard.lastHit.contacts.empty());
    EXPECT_NEAR(heard.lastHit.contacts[0].normal.y, 1.f, 1e-3f);  // pushes the ball up
    // The centre falls 1.25 units, reaching about sqrt(2 * 9.81 * 1.25) = 4.95 downwards, so 0 -
    // (-4.95) is positive and above 4.
    EXPECT_GT(heard.lastHit.relativeVelocity.y, 4.f);             // the still ground minus the falling ball
}

TEST_F(PhysicsTest, IgnoredLayersPassThroughEachOther) {
    Physics2D::SetGravity({0.f, -9.81f});
    GameObject& ground = Object("ground", {0.f, -1.f});
    ground.SetLayer(3);
    WithCollider<BoxCollider2D>(ground).SetSize({10.f, 1.f});
    GameObject& ball = Object("ball", {0.f, 1.f});
    ball.SetLayer(5);
    WithCollider<CircleCollider2D>(ball).SetRadius(0.25f);
    ball.AddComponent<Rigidbody2D>();
    Listen(ball);
    // Set as (5, 3) and read back as (3, 5): a pair of layers has no order. It is set after both
    // colliders exist but before the first step.
    Physics2D::IgnoreLayerCollision(5, 3);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(3, 5));
    rt.StepFrames(60, kStep);
    EXPECT_TRUE(journal.empty());
    // In 1.2 s of free fall the ball drops about 7 units. The ground's lower face is at -1.5, so
    // below -2 the ball has gone right through.
    EXPECT_LT(ball.transform().position().y, -2.f);
}

TEST_F(PhysicsTest, TriggersReportEnterThenStayEveryStepThenExit) {
    GameObject& area = Object("area", {0.f, 0.f});
    WithCollider<BoxCollider2D>(area, true).SetSize({2.f, 2.f});
    Listen(area);
    GameObject& runner = Object("runner", {-3.f, 0.f});
    WithCollider<CircleCollider2D>(runner).SetRadius(0.5f);
    // A kinematic body is not moved by gravity or contacts, so the overlap depends only on where
    // the test puts it.
    runner.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    Listen(runner);

    EXPECT_EQ(Step(), Lines{});
    // The area spans x from -1 to 1. With radius 0.5 the runner reaches -2.5 at its start and -0.7
    // here; at x = 3 its near edge is at 2.5, clear again.
    runner.transform().SetPosition(Vector3(-1.2f, 0.f, 0.f));  // moved by code: overlaps from the next step
    // One overlap gives two lines, one for each side. The area, whose collider was added first,
    // hears first and names the runner.
    EXPECT_EQ(Step(), (Lines{"enter runner", "enter area"}));
    // A step brings either enter, stay or exit for a pair: no stay accompanies the enter above or
    // the exit below.
    EXPECT_EQ(Step(), (Lines{"stay runner", "stay area"}));
    EXPECT_EQ(Step(), (Lines{"stay runner", "stay area"}));
    runner.transform().SetPosition(Vector3(3.f, 0.f, 0.f));
    EXPECT_EQ(Step(), (Lines{"exit runner", "exit area"}));
    EXPECT_EQ(Step(), Lines{});
}

TEST_F(PhysicsTest, AColliderSwitchedOffInsideAnEnterCallbackLeavesAtTheNextStep) {
    // The runner's pickup: the pickup area turns itself off when the player enters it.
    GameObject& player = Object("player", {0.f, 0.f});
    WithCollider<CircleCollider2D>(player, true).SetRadius(0.5f);
    player.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    Listener& hits = Listen(player);
    // This runs while the step is still handing out callbacks. Switching the coin off at that
    // point must not cost the second area its enter.
    hits.onEnter = [](Collider2D& other) { other.SetEnabled(false); };
    GameObject& coin = Object("coin", {0.5f, 0.f});
    auto& coinCollider = WithCollider<CircleCollider2D>(coin, true);
    coinCollider.SetRadius(0.25f);
    GameObject& other = Object("other", {-0.5f, 0.f});
    WithCollider<CircleCollider2D>(other, true).SetRadius(0.25f);

    // The player's circle reaches 0.5 to both sides. The coin covers x from 0.25 to 0.75 and the
    // other area -0.75 to -0.25, so both are entered in the same step.
    EXPECT_EQ(Step(), (Lines{"enter coin", "enter other"}));
    EXPECT_FALSE(coinCollider.enabled());
    // The overlap is remembered for one more step, so the exit still arrives although both
    // colliders are already disabled.
    EXPECT_EQ(Step(), (Lines{"exit coin", "exit other"}));
    EXPECT_EQ(Step(), Lines{});
    // At x = 0.6 the point is inside the coin's circle but outside the player's radius of 0.5, so
    // only the coin could have answered.
    EXPECT_EQ(Physics2D::OverlapPoint({0.6f, 0.f}), nullptr);  // the coin is out of the world
    coinCollider.SetEnabled(true);  // the stage is reset: the pickup is back
    // Without this the hook would switch the coin off again. The other area was never switched
    // back on, so the coin enters alone.
    hits.onEnter = nullptr;
    EXPECT_EQ(Step(), (Lines{"enter coin"}));
}

TEST_F(PhysicsTest, ListenersHearTheTriggersOfTheirObject) {
    // The runner's hit area: a child trigger of the kinematic player, heard through listeners.
    GameObject& player = Object("player", {0.f, 0.f});
    player.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    // The child has no body of its own and is carried by the player's. The event lists sit on the
    // child, the object that holds the trigger.
    GameObject& hitArea = GameObject::Create("itemHit", &player.transform());
    WithCollider<BoxCollider2D>(hitArea, true);
    auto& events = hitArea.AddComponent<PhysicsEvents2D>();
    Lines heard;
    events.onTriggerEnter.push_back([&](Collider2D& other) { heard.push_back("item " + other.name()); });
    events.onTriggerExit.push_back([&](Collider2D& other) { heard.push_back("left " + other.name()); });
    GameObject& coin = Object("coin", {3.f, 0.f});
    WithCollider<CircleCollider2D>(coin, true).SetRadius(0.2f);
    Step();
    // The coin's circle spans x from 2.8 to 3.2, so the hit area's centre lands on its edge. The
    // second step afterwards must add no further enter.
    player.transform().SetPosition(Vector3(2.8f, 0.f, 0.f));
    Step();
    Step();
    player.transform().SetPosition(Vector3(6.f, 0.f, 0.f));
    Step();
    EXPECT_EQ(heard, (Lines{"item coin", "left coin"}));
}

TEST_F(PhysicsTest, ABasketSwitchesOffColliderThatLeftAndADestroyedObjectHearsNoMore) {
    GameObject& basket = Object("basket", {0.f, 0.f});
    WithCollider<BoxCollider2D>(basket, true).SetSize({2.f, 2.f});
    // Calls the base version first, so the exit is in the journal before the collider goes off.
    // The switch happens inside the exit callback, and the following step must not report the
    // kernel again.
    struct Basket : Listener {
        void OnTriggerExit2D(Collider2D& other) override {
            Listener::OnTriggerExit2D(other);
            other.SetEnabled(false);
        }
    };
    Basket& watcher = basket.AddComponent<Basket>();
    watcher.journal = &journal;
    GameObject& kernel = Object("kernel", {0.f, 0.f});
    auto& kernelCollider = WithCollider<CircleCollider2D>(kernel);
    kernelCollider.SetRadius(0.1f);
    auto& rb = kernel.AddComponent<Rigidbody2D>();
    // 50 units per second is one unit a step: y is 1 after the first step and 2 after the second,
    // while the basket's top face is at 1.
    rb.SetVelocity({0.f, 50.f});  // leaves the basket within a step
    GameObject& doomed = Object("doomed", {0.5f, 0.5f});
    WithCollider<CircleCollider2D>(doomed).SetRadius(0.1f);
    doomed.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);

    EXPECT_EQ(Step(), (Lines{"enter kernel", "enter doomed"}));
    Object::Destroy(doomed);  // goes at the end of the next frame, after its step
    // Stays are reported before exits within a step. The doomed object still takes part because
    // Destroy is deferred.
    EXPECT_EQ(Step(), (Lines{"stay doomed", "exit kernel"}));
    EXPECT_FALSE(kernelCollider.enabled());
    EXPECT_EQ(Step(), Lines{});  // gone: no exit for an object that no longer exists
}

TEST_F(PhysicsTest, PointQueriesHonourShapesLayersTriggersAndDepth) {
    GameObject& back = Object("back", {0.f, 0.f});
    // Hits are ordered by depth with the smaller z first, so front comes before back although back
    // was created first.
    back.transform().SetPosition(Vector3(0.f, 0.f, 5.f));
    WithCollider<BoxCollider2D>(back).SetSize({4.f, 4.f});
    GameObject& front = Object("front", {0.f, 0.f});
    WithCollider<CircleCollider2D>(front, true).SetRadius(1.f);
    GameObject& ell = Object("ell", {10.f, 0.f});  // an L shape: the notch at (10.5, 0.5) is outside
    // Box2D polygons are convex, so this outline cannot be one shape and has to be cut into
    // several.
    WithCollider<PolygonCollider2D>(ell).SetPoints({{-1, -1}, {1, -1}, {1, 0}, {0, 0}, {0, 1}, {-1, 1}});
    ell.SetLayer(2);

    auto names = [](std::vector<Collider2D*> hits) {
        Lines out;
        for (auto* c : hits) out.push_back(c->name());
        return out;
    };
    EXPECT_EQ(names(Physics2D::OverlapPointAll({0.2f, 0.2f})), (Lines{"front", "back"}));
    // Inside the box, which reaches 2 each way, but about 2.1 from the centre of the circle of
    // radius 1.
    EXPECT_EQ(names(Physics2D::OverlapPointAll({1.5f, 1.5f})), (Lines{"back"}));
    EXPECT_EQ(names(Physics2D::OverlapPointAll({10.5f, -0.5f})), (Lines{"ell"}));
    EXPECT_EQ(names(Physics2D::OverlapPointAll({10.5f, 0.5f})), Lines{});
    // The mask has every bit set except bit 2, the layer of the L shape, so its only hit drops
    // out.
    EXPECT_EQ(names(Physics2D::OverlapPointAll({10.5f, -0.5f}, ~(1 << 2))), Lines{});
    // From here on the front circle, a trigger, no longer counts, and the deeper box becomes the
    // first hit.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), back.GetComponent<Collider2D>());
    // An object moved this frame is found at its new place before any step.
    front.transform().SetPosition(Vector3(20.f, 0.f, 0.f));
    back.transform().SetPosition(Vector3(20.f, 0.f, 0.f));
    // The y of 1.9 is within the box's half height of 2.
    EXPECT_EQ(Physics2D::OverlapPoint({20.f, 1.9f}), back.GetComponent<Collider2D>());
    // Deactivating an object also takes effect on queries without a step.
    back.SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({20.f, 1.9f}), nullptr);
}

TEST_F(PhysicsTest, BoundsAndClosestPointFollowTheTransform) {
    GameObject& border = Object("border", {1.f, 2.f});
    border.transform().SetLocalScale(Vector3(2.f, 1.f, 1.f));
    auto& box = WithCollider<BoxCollider2D>(border);
    box.SetSize({2.f, 4.f});
    box.SetOffset({0.5f, 0.f});
    // Scale stretches the offset as well as the size. The centre is 1 + 0.5 * 2 = 2, the half
    // width 2 * 2 / 2 = 2 and the half height 4 / 2 = 2. The box therefore spans 0 to 4 on both
    // axes, and its nearest corner to (10, 10) is (4, 4).
    Bounds b = box.bounds();
    EXPECT_NEAR(b.center.x, 2.f, 1e-4f);
    EXPECT_NEAR(b.extents.x, 2.f, 1e-4f);
    EXPECT_NEAR(b.extents.y, 2.f, 1e-4f);
    EXPECT_EQ(b.ClosestPoint(Vector3(10.f, 10.f, 0.f)), Vector3(4.f, 4.f, 0.f));

    GameObject& ball = Object("ball", {0.f, 0.f});
    auto& circle = WithCollider<CircleCollider2D>(ball);
    circle.SetRadius(1.f);
    struct Case { Vector2 from, want; };
    // A point outside lands on the rim, in the direction it came from; a point already inside
    // comes back unchanged.
    for (auto [from, want] : {Case{{3.f, 0.f}, {1.f, 0.f}}, {{0.f, -2.f}, {0.f, -1.f}}, {{0.2f, 0.3f}, {0.2f, 0.3f}}}) {
        Vector2 got = circle.ClosestPoint(from);
        EXPECT_NEAR(got.x, want.x, 1e-3f) << from;
        EXPECT_NEAR(got.y, want.y, 1e-3f) << from;
    }
    // This asks the shape itself, not its bounds: x stops at the right face and y, already within
    // range, is kept.
    Vector2 onBox = box.ClosestPoint({10.f, 2.f});
    EXPECT_NEAR(onBox.x, 4.f, 1e-3f);
    EXPECT_NEAR(onBox.y, 2.f, 1e-3f);
}

TEST_F(PhysicsTest, ChildCollidersRideTheirParentsBodyWhicheverIsAddedFirst) {
    GameObject& cart = Object("cart", {0.f, 0.f});
    GameObject& wheel = GameObject::Create("wheel", &cart.transform());
    wheel.transform().SetLocalPosition(Vector3(1.f, 0.f, 0.f));
    WithCollider<CircleCollider2D>(wheel).SetRadius(0.25f);
    // The wheel's collider existed before there was a body to belong to, so adding the body must
    // take it over. The check below expects that at once, before a step.
    auto& rb = cart.AddComponent<Rigidbody2D>();  // after the child's collider
    rb.SetGravityScale(0.f);
    EXPECT_EQ(wheel.GetComponent<Collider2D>()->attachedRigidbody(), &rb);
    rb.SetVelocity({10.f, 0.f});
    rt.StepFrames(10, kStep);
    EXPECT_NEAR(cart.transform().position().x, 2.f, 1e-3f);
    // Ten steps at 10 units per second move the cart by 2, and the wheel's local offset of 1 puts
    // it at 3. The cart has no collider of its own.
    EXPECT_EQ(Physics2D::OverlapPoint({3.f, 0.f}), wheel.GetComponent<Collider2D>());
}

TEST_F(PhysicsTest, ABodyAtRestSleepsAndWakesWhenMovedWhileATriggerOverItKeepsReporting) {
    Physics2D::SetGravity({0.f, -9.81f});
    GameObject& floor = Object("floor", {0.f, -1.f});
    WithCollider<BoxCollider2D>(floor).SetSize({10.f, 1.f});
    // Spans y from -0.25 to 0.75. The resting crate covers -0.5 to 0, so it overlaps the area,
    // while the floor's top at -0.5 stays out and adds no lines.
    GameObject& area = Object("area", {0.f, 0.25f});  // over the crate's resting place, clear of the floor
    WithCollider<BoxCollider2D>(area, true).SetSize({4.f, 1.f});
    Listen(area);
    GameObject& crate = Object("crate", {0.f, 0.f});
    WithCollider<BoxCollider2D>(crate).SetSize({0.5f, 0.5f});
    auto& rb = crate.AddComponent<Rigidbody2D>();

    int steps = 0;
    // Box2D puts a body to sleep after about half a second at rest; the limit keeps a body that
    // never settles from looping forever.
    while (rb.IsAwake() && steps < 250) {  // 5 s at most
        Step();
        ++steps;
    }
    EXPECT_FALSE(rb.IsAwake()) << "still awake after " << steps << " steps";
    EXPECT_NEAR(crate.transform().position().y, -0.25f, 0.02f);  // on the floor's top face at -0.5
    // Asleep, the crate stays in the trigger: stays go on every step.
    EXPECT_EQ(Step(), (Lines{"stay crate"}));
    // Box2D does not update contacts between bodies that are all asleep or static, so stays must
    // come from remembered overlaps. The check after this shows that reporting them does not wake
    // the crate.
    EXPECT_EQ(Step(), (Lines{"stay crate"}));
    EXPECT_FALSE(rb.IsAwake());

    // Setting the transform has to wake the body as well, or the crate would hang in the air. At x
    // = 3 it is clear of the area, which ends at 2.
    crate.transform().SetPosition(Vector3(3.f, 1.f, 0.f));  // lifted by hand, out of the area
    EXPECT_EQ(Step(), (Lines{"exit crate"}));
    EXPECT_TRUE(rb.IsAwake());
    // These 0.4 s give a fall of about 0.8 units from 1, well past the 0.9 asked for.
    rt.StepFrames(20, kStep);
    EXPECT_LT(crate.transform().position().y, 0.9f);  // falls again
}

TEST_F(PhysicsTest, ShapesFollowTheObjectsScaleAndAShapeScaledToNothingIsLeftOut) {
    // A pickup shrinks to nothing when collected and grows back when the stage resets.
    GameObject& pickup = Object("pickup", {0.f, 0.f});
    WithCollider<BoxCollider2D>(pickup, true).SetSize({1.f, 1.f});
    GameObject& dynamicPickup = Object("falling", {5.f, 0.f});
    // One pickup has no body and the other a dynamic one, so rescaling is checked for both
    // arrangements.
    WithCollider<PolygonCollider2D>(dynamicPickup);
    dynamicPickup.AddComponent<Rigidbody2D>().SetGravityScale(0.f);
    struct Case { float scale; bool hitAtEdge, hitAtCentre; };
    // At scale 2 the half width is 1 and covers 0.9; at scale 1 it is 0.5 and does not. Zero
    // stands between them, so the shape must vanish and then be built again.
    for (auto [scale, edge, centre] : {Case{2.f, true, true}, {0.f, false, false}, {1.f, false, true}}) {
        pickup.transform().SetLocalScale(Vector3(scale, scale, 1.f));
        dynamicPickup.transform().SetLocalScale(Vector3(scale, scale, 1.f));
        Step();
        EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.f}) != nullptr, edge) << scale;
        EXPECT_EQ(Physics2D::OverlapPoint({0.f, 0.f}) != nullptr, centre) << scale;
        EXPECT_EQ(Physics2D::OverlapPoint({5.9f, 0.f}) != nullptr, edge) << scale;
    }
    auto& tiny = WithCollider<PolygonCollider2D>(Object("sliver", {9.f, 0.f}));
    // Box2D merges corners only a few thousandths apart and asserts if fewer than three remain, so
    // such an outline must be filtered out before it gets there.
    tiny.SetPoints({{0.f, 0.f}, {0.001f, 0.f}, {0.f, 0.001f}});  // welds to a point: no shape, no abort
    EXPECT_TRUE(tiny.fixtures().empty());
}

}  // namespace
}  // namespace engine
