// The corn field's harvest: booking a ripe seedling's corn, its pieces flying into the machine,
// the replanting, and collecting the machine's loose corn into the counters.
#include "field/CornField.h"

#include <algorithm>
#include <cmath>

#include "core/BehaviourExtensions.h"
#include "core/Const.h"
#include "core/FloatExtentions.h"
#include "core/GameDataManager.h"
#include "core/ListExtensions.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/VibrationManager.h"

namespace popshop {

// Credits the seed, replants the saved record and saves, all before any corn is seen to move. The
// flying pieces started here only feed the harvester's count later through SendPiece. The index is
// the seedling's zero-based place in its line's saved list.
void CornField::Harvest(engine::Handle<CornSeedling> seedling, PlantLineType line, int index, bool useFertilizer) {
    auto* target = seedling.get();
    GameData& data = GameDataManager::GameData();
    SeedlingData* saved = nullptr;
    const PlantLineData* owned = nullptr;
    // An index past the end of the line's saved list leaves saved null, and the guard below then
    // ends the harvest. The pointer reaches into the live game data, so writing through it changes
    // what gets saved.
    for (auto& entry : data.SeedlingDataList)
        if (entry.type == line && index < static_cast<int>(entry.Seedlings.size())) saved = &entry.Seedlings[index];
    for (const auto& entry : data.PlantLineDataList)
        if (entry.Type == line) owned = &entry;
    // Nothing has been touched yet, so a vanished seedling, a missing record or a line that is not
    // owned leaves the data as it was.
    if (!target || !saved || !owned) return;

    VibrationManager::Instance().PlayVibrationOnce();
    const Rows rows = FieldUpgradeRows::Load();
    // The centre line's rows give the yield of every line, by the rank the seedling was planted at.
    const int pieces = FieldUpgradeRows::LineYield(rows, CornFieldUpgradeType::FieldCenter, static_cast<int>(saved->Level));
    const int perPiece = FieldUpgradeRows::MachineYield(rows, data.MachineLevel);
    // The whole yield is booked at once: 3 pieces at 2 each add 6. Pieces lost on their way to the
    // machine therefore cost the player no seed.
    data.SetCornSeed(data.CornSeed() + pieces * perPiece);

    if (harvestEffectPrefab) {
        auto& effect = engine::Object::Instantiate(*harvestEffectPrefab, &target->transform());
        engine::Object::Destroy(&effect, harvestEffectSeconds);
    }
    const engine::Vector3 origin = target->transform().position();
    for (int a = 0; a < pieces; ++a) {
        // Spreads the pieces sideways and in depth: three get offsets -1, 0 and 1, two get -1 and
        // 0. A single piece would get -1, so it skips the shift and stays on the seedling.
        const float b = static_cast<float>(a - 1);
        engine::Vector3 position = origin;
        if (pieces != 1) position = position + engine::Vector3::right() * (harvestedDistance * b) + engine::Vector3::forward() * b;
        // Piece 0 waits zero frames and each later one a further interval. Position and perPiece
        // are captured by value because this call has returned by the time the later pieces
        // appear.
        BehaviourExtensions::CallWaitForFrame(*this, harvestedFrameInterval * a,
                                              [this, position, perPiece] { SendPiece(position, perPiece); });
    }

    SeedlingData gene = GenerateSeedlingGene(owned->Level);  // the replacement takes the line's rank now
    // Replaces the period the generator chose. The + 1 lets fertilizerMaxPeriod itself be drawn,
    // as the integer range leaves out its upper bound.
    if (useFertilizer) gene.Period = engine::Random::Range(fertilizerMinPeriod, fertilizerMaxPeriod + 1);
    *saved = gene;
    // Comes after both the credit and the replanting, so one write holds the two together. Saved
    // in between, the record would show paid corn on a seedling that is still ripe.
    GameDataManager::SaveGameData();
    // The visible seedling gets the same values as the record, so its growth on screen matches
    // what a reload would restore.
    target->SetSeedlingGene(gene.FirstTime, gene.Period, gene.Level);
}

// A corn piece rests where it left the seedling, then flies into the machine's intake.
void CornField::SendPiece(engine::Vector3 position, int perPiece) {
    // Without a prefab the harvester's count is not raised either, though Harvest has already
    // booked the seed.
    if (!harvestPrefab) return;
    auto& piece = engine::Object::Instantiate(*harvestPrefab, position, engine::Quaternion::identity(),
                                              harvestSpawnTarget.get());
    // Handles, not pointers, go into the delayed steps: the piece, intake or harvester may be
    // destroyed during the wait or the flight, so each step looks them up again.
    engine::Handle<engine::GameObject> handle(piece);
    engine::Handle<engine::Transform> intake = harvestInsertPosition;
    engine::Handle<CornHarvester> harvester = cornHarvester;
    BehaviourExtensions::CallWaitForSeconds(*this, pieceWaitSeconds, [this, handle, intake, harvester, position, perPiece] {
        // Read once, when the wait ends, so the flight does not follow an intake that moves later.
        // With no intake the piece stays in place for the flight time and is then counted all the
        // same.
        const engine::Vector3 end = intake.get() ? intake.get()->position() : position;
        BehaviourExtensions::CallLerp(
            *this, pieceFlightSeconds,
            [handle, position, end](float t) {
                if (auto* flying = handle.get())
                    flying->transform().SetPosition(engine::Vector3::Lerp(position, end, FloatExtentions::EaseInQuadratic(t)));
            },
            [handle, harvester, perPiece] {
                // The machine is credited on arrival even if the piece itself is already gone.
                if (auto* machine = harvester.get()) machine->AddCount(perPiece);
                if (auto* flying = handle.get()) engine::Object::Destroy(flying);
            });
    });
}

// Sorts the delivered pieces into those already disabled, those that fly and those that just
// vanish, then adds the amount once. The amount does not depend on how many pieces are left to
// animate.
void CornField::Collect(const Delivery& delivery) {
    std::vector<engine::Handle<engine::Collider2D>> disabled, rest;
    for (const auto& handle : delivery.colliders) {
        auto* collider = handle.get();
        if (!collider) continue;  // already gone
        // FlyToCounter switches a piece's collider off, so a disabled one may already be in flight
        // from an earlier collection and must not be launched again. The search keeps a piece
        // listed twice from being handled twice.
        auto& group = collider->enabled() ? rest : disabled;
        if (std::find(group.begin(), group.end(), handle) == group.end()) group.push_back(handle);
    }
    // Caps the number of flights; whatever is not picked falls into culled below, so no piece is
    // both flown and culled.
    const auto flying = ListExtensions::RandomChoose(rest, animationLimit);
    std::vector<engine::Handle<engine::Collider2D>> culled;
    for (const auto& handle : rest)
        if (std::find(flying.begin(), flying.end(), handle) == flying.end()) culled.push_back(handle);

    // The pieces that do not fly vanish in small batches spread over about a second.
    const int divisor = static_cast<int>(std::ceil(static_cast<double>(culled.size()) / animationLimit));
    // Integer division makes the batches. With a limit of 10 and 25 culled pieces the divisor is
    // 3: pieces 1 and 2 go at once, 3 to 5 after one step, and piece 25 after eight. An empty list
    // gives divisor 0, but the loop then never divides.
    for (std::size_t k = 1; k <= culled.size(); ++k)
        if (auto* collider = culled[k - 1].get())
            engine::Object::Destroy(&collider->gameObject(), static_cast<float>(static_cast<int>(k) / divisor) * cullStepSeconds);
    for (const auto& handle : disabled)
        if (auto* collider = handle.get()) engine::Object::Destroy(&collider->gameObject(), disabledPieceSeconds);

    for (std::size_t j = 0; j < flying.size(); ++j) {
        // Pieces start in groups of animationDivisor: with 3, pieces 0 to 2 leave at once and 3 to
        // 5 one start delay later.
        const float delay = animationStartDelay * static_cast<float>(static_cast<int>(j) / animationDivisor);
        const auto piece = flying[j];
        // The first group starts inside this call, so its colliders are off before Collect
        // returns.
        if (delay <= 0.f) FlyToCounter(piece);
        else BehaviourExtensions::CallWaitForSeconds(*this, delay, [this, piece] { FlyToCounter(piece); });
    }
    // Copied because delivery is only a reference and may be gone when the callback runs. The wait
    // equals one flight, so the counter rises about when the first group lands.
    const int amount = delivery.amount;
    BehaviourExtensions::CallWaitForSeconds(*this, animationDuration, [this, amount] {
        if (auto* addition = additionView.get()) addition->AddHarvestedCount(amount);
    });
}

// A loose piece leaves the pile: drawn over the field, it flies to the counter and is gone.
void CornField::FlyToCounter(engine::Handle<engine::Collider2D> piece) {
    // A delayed piece may have been destroyed while it waited for its turn.
    auto* collider = piece.get();
    if (!collider) return;
    // Marks the piece as taken for a later Collect. The kinematic body then keeps gravity and
    // forces from pulling against the positions set during the flight.
    collider->SetEnabled(false);
    engine::GameObject& object = collider->gameObject();
    if (auto* body = object.GetComponent<engine::Rigidbody2D>()) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    // The sprite may sit on a child object with a layer of its own, so the layer is set there as
    // well as on the piece.
    if (auto* sprite = object.GetComponentInChildren<engine::SpriteRenderer>()) {
        sprite->sortingOrder = cornSortingOrder;
        sprite->gameObject().SetLayer(flyingCornLayer);
    }
    object.SetLayer(flyingCornLayer);
    // Both ends are flattened to depth 0, so the piece does not drift in depth. Without a target
    // the end equals the start, and the piece still finishes and is destroyed.
    const engine::Vector3 start{object.transform().position().x, object.transform().position().y, 0.f};
    const engine::Vector3 end = animationTarget.get() ? animationTarget.get()->position() : start;
    engine::Handle<engine::GameObject> handle(object);
    BehaviourExtensions::CallLerp(
        *this, animationDuration,
        [handle, start, end](float t) {
            if (auto* flying = handle.get())
                flying->transform().SetPosition(engine::Vector3::Lerp(start, {end.x, end.y, 0.f}, FloatExtentions::EaseInQuadratic(t)));
        },
        [this, handle] {
            // The effect plays once per finished flight; the number itself comes from the single
            // callback in Collect.
            if (auto* flying = handle.get()) engine::Object::Destroy(flying);
            if (auto* addition = additionView.get()) addition->PlayEffect();
        });
}

}  // namespace popshop
