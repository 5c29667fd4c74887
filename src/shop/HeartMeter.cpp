// The heart gauge: level rows, the shown value and the full flag.
#include "shop/HeartMeter.h"

#include <algorithm>

#include "core/BehaviourExtensions.h"
#include "core/Const.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/base/CompositeFormat.h"
#include "engine/base/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/rx/Rx.h"
#include "shop/GameDataObserver.h"

namespace popshop {

namespace {

// Keeps two heart counts, the true one and the shown one, and draws the shown one on the slider as
// a share of the span between two level rows. Initialize loads the rows and subscribes the slider,
// SetShopLevel picks the span, and AddHeart moves the true count at once while the shown value
// catches up frame by frame until a timed snap makes them equal. UpdateFull compares the true
// count with the end of the span, and FulledHeart joins that flag with the scene count. Initialize
// has to come first, since it supplies the rows and the top level.
const ShopLevelData* RowOfLevel(const std::vector<std::shared_ptr<ShopLevelData>>& rows, int level) {
    for (const auto& row : rows)
        if (row->shopLevel == level) return row.get();
    return nullptr;
}

}  // namespace

void HeartMeter::Awake() {
    if (CheckInstance()) return;
    shopLevel_.AddTo(*this);
    viewHeartCount_.AddTo(*this);
    fulledHeart_.AddTo(*this);
    compositeDisposable_.AddTo(*this);
}

void HeartMeter::Initialize(int newShopLevel, int newHeartCount) {
    // A repeated call drops the earlier slider subscription here; otherwise ShowSlider would run
    // once more per value after each call.
    compositeDisposable_.Clear();
    shopLevelList_.clear();
    for (auto& row : SpreadsheetDataManager::Instance().GetBaseDataList<ShopLevelData>(Const::ShopLevelDataSheet))
        if (row->shopLevel != Const::SpecialShopLevel) shopLevelList_.push_back(row);
    // Without an ordinary row the top is level 0: every level shows as the top, never full.
    if (shopLevelList_.empty()) engine::Log::Error("HeartMeter: the shop level worksheet holds no level");
    // The last row is taken for the top, so the worksheet has to list its levels in ascending
    // order.
    maxLevel_ = shopLevelList_.empty() ? 0 : shopLevelList_.back()->shopLevel;
    compositeDisposable_.Add(viewHeartCount_.AsObservable().Skip(1).Subscribe([this](float v) { ShowSlider(v); }));
    // The count goes in before the level, because SetShopLevel redraws and tests for full with the
    // count already held.
    SetHeart(newHeartCount);
    SetShopLevel(newShopLevel, false);
}

void HeartMeter::ShowSlider(float view) {
    auto* gauge = slider.get();
    if (!gauge) return;
    float value = 1.f;
    // The top level shows 1 whatever the count. Below it, limits of 100 and 300 put 150 hearts at
    // 50 / 200 = 0.25, and equal limits give 0 instead of a division by zero.
    if (shopLevel_.Value() != maxLevel_)
        value = maxHeart_ == minHeart_ ? 0.f : std::clamp((view - minHeart_) / (maxHeart_ - minHeart_), 0.f, 1.f);
    gauge->SetValueWithoutNotify(value);
}

void HeartMeter::SetHeart(int heartCount) {
    currentHeartCount_ = heartCount;
    viewHeartCount_.SetValueAndForceNotify(static_cast<float>(heartCount));
}

void HeartMeter::SetShopLevel(int newShopLevel, bool animate) {
    const int level = std::min(newShopLevel, maxLevel_);
    const bool top = level == maxLevel_;
    if (auto* badge = maxObject.get()) badge->SetActive(top);
    if (auto* text = heartLevel.get()) text->gameObject().SetActive(!top);
    shopLevel_.SetValue(level);
    if (auto* text = heartLevel.get()) text->SetText(engine::Format("{0}", level));
    const ShopLevelData* base = RowOfLevel(shopLevelList_, level);
    const ShopLevelData* next = RowOfLevel(shopLevelList_, level + 1);
    minHeart_ = base ? static_cast<float>(base->heart) : 0.f;
    maxHeart_ = next ? static_cast<float>(next->heart) : minHeart_;
    if (animate) {
        // Lowering the flag lets a later true count as a change, so FulledHeart can report again.
        // With 130 held and a base of 100, both counts drop to 100 and AddHeart(30) brings them
        // back to 130.
        fulledHeart_.SetValue(false);
        const int held = currentHeartCount_;
        SetHeart(static_cast<int>(minHeart_));
        AddHeart(held - static_cast<int>(minHeart_));
        return;
    }
    viewHeartCount_.SetValueAndForceNotify(static_cast<float>(currentHeartCount_));
    UpdateFull();
}

void HeartMeter::UpdateFull() {
    fulledHeart_.SetValue(maxHeart_ <= static_cast<float>(currentHeartCount_) && shopLevel_.Value() < maxLevel_);
}

void HeartMeter::AddHeart(int value) {
    // A snap still pending would jump to the new total in the middle of this rise, so it is
    // replaced by a later one.
    BehaviourExtensions::SafeStopRoutine(*this, snap_);
    currentHeartCount_ += value;
    snap_ = BehaviourExtensions::CallWaitForSeconds(*this, duration, [this] { SetHeart(currentHeartCount_); });
    // The shown rise is capped at the next level's value; overlapping rises add up until the snap.
    StartCoroutine(RiseShownValue(std::min(static_cast<float>(value), maxHeart_)));
}

engine::Routine HeartMeter::RiseShownValue(float step) {
    float elapsed = 0.f;
    for (;;) {
        co_await engine::WaitForFrames(1);
        const float dt = engine::Time::deltaTime();
        // With a duration of 0.5, a step of 10 and frames of 0.125, three frames add 2.5 each and
        // the fourth leaves the rest to the snap. A duration of 0 leaves here too, before the
        // division.
        if (elapsed + dt >= duration) break;  // the snap shows the exact count from here
        elapsed += dt;
        viewHeartCount_.SetValue(viewHeartCount_.Value() + step * dt / duration);
    }
    UpdateFull();
}

void HeartMeter::FollowSavedHearts(engine::Component& owner) {
    if (!GameDataObserver::ExistsInstance()) return;  // no progress observer: the record is not followed
    // Pairwise needs two values, so the first count reported adds nothing; 10 followed by 13 adds
    // 3.
    GameDataObserver::Instance()
        .HeartObserver()
        .DistinctUntilChanged()
        .Pairwise()
        .Subscribe([](const engine::Pair<int>& hearts) {
            if (ExistsInstance()) Instance().AddHeart(hearts.current - hearts.previous);
        })
        .AddTo(owner);
}

void HeartMeter::AddHeartForBulkOrder(engine::Vector3 beginPos, std::function<void()> onComplete) {
    if (!bulkOrderAchievedEffect) {
        if (onComplete) onComplete();
        return;
    }
    bulkOrderAchievedEffect(beginPos, transform().position(), std::move(onComplete));
}

engine::Observable<bool> HeartMeter::FulledHeart() const {
    if (!GameDataObserver::ExistsInstance()) return {};  // no scene count to go by: never reported
    // CombineLatest emits when either side changes, so a gauge that filled under a dialog is
    // reported once the scene count is back to 1.
    return fulledHeart_.AsObservable()
        .DistinctUntilChanged()
        .CombineLatest(GameDataObserver::Instance().SceneCounter(), [](bool full, int count) { return full && count == 1; })
        .Where([](bool due) { return due && engine::SceneManager::sceneCount() == 1; });
}

}  // namespace popshop
