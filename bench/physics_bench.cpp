// One frame (one 0.02 s fixed step) of 200 corn pieces tumbling in a walled pan with a trigger
// area over it: Box2D's step, the transform sync both ways and the trigger bookkeeping.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Colliders2D.h"
#include "engine/physics/PhysicsCallbacks2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

class Counter : public engine::Component, public engine::PhysicsCallbacks2D {
public:
    int stays = 0;
    void OnTriggerStay2D(engine::Collider2D&) override { ++stays; }
};

void BuildPan() {
    using namespace engine;
    auto& pan = GameObject::Create("pan");
    pan.AddComponent<EdgeCollider2D>().SetPoints({{-4.f, 6.f}, {-4.f, -2.f}, {4.f, -2.f}, {4.f, 6.f}});
    auto& area = GameObject::Create("area");
    auto& box = area.AddComponent<BoxCollider2D>();
    box.SetSize({8.f, 4.f});
    box.SetIsTrigger(true);
    area.AddComponent<Counter>();
    for (int i = 0; i < 200; ++i) {
        auto& corn = GameObject::Create("corn");
        corn.transform().SetPosition(Vector3(-3.5f + 0.35f * float(i % 20), -1.5f + 0.35f * float(i / 20), 0.f));
        corn.AddComponent<CircleCollider2D>().SetRadius(0.15f);
        corn.AddComponent<Rigidbody2D>().SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    }
}

void BM_PhysicsFrame200Bodies(benchmark::State& state) {
    engine::TestRuntime rt;
    BuildPan();
    rt.StepFrames(10, 0.02f);  // let the pile settle into contact
    for (auto _ : state) rt.StepFrame(0.02f);
}
BENCHMARK(BM_PhysicsFrame200Bodies)->Unit(benchmark::kMicrosecond);

}  // namespace
