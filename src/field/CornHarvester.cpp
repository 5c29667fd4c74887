/*
 * Turns rises of one running count into coroutines that throw out physics pieces. Changes within a
 * frame merge: if one frame ends at 4 and the next goes through 6 to 9, a single run of 5 starts.
 * Runs may overlap; they share the animator and runningCount_, but each gathers its own colliders
 * and hands them on through finishHarvested_.
 */
#include "field/CornHarvester.h"

#include "core/TransformExtensions.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/rx/Rx.h"
#include "shell/VibrationManager.h"

namespace popshop {

void CornHarvester::Awake() {
    count_.AddTo(*this);
    finishHarvested_.AddTo(*this);
}

void CornHarvester::Start() {
    // The count's last value in each frame, paired with the one before.
    count_.AsObservable()
        .BatchFrame()
        .Select([](const std::vector<int>& frame) { return frame.back(); })
        .Pairwise()
        .Subscribe([this](const engine::Pair<int>& pair) { StartRun(pair.current - pair.previous); })
        .AddTo(*this);
}

void CornHarvester::SetMachine(const engine::ObjectTemplate& machinePrefab) {
    auto* target = machineTarget.get();
    if (!target) return;
    TransformExtensions::DestroyAllChildrens(*target);
    auto& model = engine::Object::Instantiate(machinePrefab, target);
    machineAnimator_ = model.GetComponentInChildren<engine::Animator>();
}

void CornHarvester::StartRun(int cnt) {
    if (auto* animator = machineAnimator_.get()) animator->SetTrigger(PutOutTrigger);
    // Overlapping runs are counted so that only the last one to finish sends Wait: with two going,
    // 2 to 1 leaves the animator alone and 1 to 0 triggers it.
    ++runningCount_;
    StartCoroutine(Harvested(cnt, [this, cnt](Colliders colliders) {
        if (--runningCount_ == 0)
            if (auto* animator = machineAnimator_.get()) animator->SetTrigger(WaitTrigger);
        finishHarvested_.OnNext({cnt, std::move(colliders)});
    }));
}

engine::Routine CornHarvester::Harvested(int cnt, std::function<void(Colliders)> callback) {
    Colliders colliders;
    for (int step = 0; step < cnt; ++step) {
        if (step > 0) co_await engine::WaitForFrames(1);
        SpitOut(colliders);
    }
    callback(std::move(colliders));
}

void CornHarvester::SpitOut(Colliders& colliders) {
    if (VibrationManager::ExistsInstance()) VibrationManager::Instance().PlayVibrationOnce();
    auto* spawn = harvestedSpawnTransform.get();
    if (!spawn || !harvestedPrefab) return;
    // With the default limits, up to 200 children always allow a new piece, 201 to 300 allow about
    // one in five, and more allow none. A skipped piece still uses up its step, so the run reports
    // its full cnt with fewer colliders.
    const int loose = spawn->childCount();
    if (loose > secondCornLimit) return;
    if (loose > firstCornLimit && engine::Random::value() <= cullCornRate) return;
    auto& piece = engine::Object::Instantiate(*harvestedPrefab, spawn->position(), engine::Quaternion::identity(), spawn);
    if (auto* body = piece.GetComponent<engine::Rigidbody2D>()) {
        // The downward part is fixed at -1 before normalizing, so the throw leans at most about 17
        // degrees from straight down and its strength is thrust whatever the angle.
        const engine::Vector2 direction = engine::Vector2{engine::Random::Range(-spreadX, spreadX), -1.f}.normalized();
        body->AddForce(direction * thrust, engine::ForceMode2D::Impulse);
    }
    if (auto* collider = piece.GetComponentInChildren<engine::Collider2D>()) colliders.push_back(collider);
}

}  // namespace popshop
