// The heart gauge in the header of every main screen: the shop level number (a top-level badge
// instead at the top), and a slider that fills from this level's heart value to the next one's.
// When the hearts held reach the next level below the top, the gauge is full and FulledHeart
// tells the screen, while no dialog is open, to offer the level-up. A level list without an
// ordinary row is logged as an error, and such a gauge never reports full.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Math.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shop/ShopLevelData.h"

namespace popshop {

class HeartMeter : public SingletonBehaviour<HeartMeter> {
public:
    engine::Handle<engine::ui::Slider> slider;
    engine::Handle<engine::ui::Text> heartLevel;
    engine::Handle<engine::GameObject> maxObject;
    float duration = 0.5f;  // seconds of a heart animation
    // The bulk-order reward flight of hearts from `begin` to `goal` (world positions); it runs
    // `onComplete` when its hearts have arrived or when it goes away first. The screen that has
    // the flight sets it; without one the hearts arrive at once.
    using HeartFlight = std::function<void(engine::Vector3 begin, engine::Vector3 goal, std::function<void()> onComplete)>;
    HeartFlight bulkOrderAchievedEffect;

    // Loads the level rows (without 9999) and shows the level and hearts without animation.
    void Initialize(int newShopLevel, int newHeartCount);
    // The true and the shown count become heartCount (the slider is told even when unchanged).
    void SetHeart(int heartCount);
    // Shows a level (at most the top): without animation the gauge shows the hearts held; with it
    // the gauge starts again from the level's base and fills up to them.
    void SetShopLevel(int newShopLevel, bool animate);
    // Animates the shown value by `value` hearts over `duration`, then shows the exact count.
    void AddHeart(int value);
    // Hearts of a delivered bulk order fly from `beginPos` to the gauge; adds no hearts (they
    // arrive through the record and the heart observer). `onComplete` runs once they are there.
    void AddHeartForBulkOrder(engine::Vector3 beginPos, std::function<void()> onComplete);
    // True each time the level-up is due: the gauge full and exactly one scene loaded.
    engine::Observable<bool> FulledHeart() const;
    // Makes the screen's gauge follow the saved hearts: each change the progress observer
    // reports is added as the difference to the one before, for as long as `owner` lives.
    static void FollowSavedHearts(engine::Component& owner);

    int CurrentHeartCount() const { return currentHeartCount_; }
    int ShopLevel() const { return shopLevel_.Value(); }
    int MaxLevel() const { return maxLevel_; }
    float ViewHeartCount() const { return viewHeartCount_.Value(); }
    bool IsFull() const { return fulledHeart_.Value(); }

protected:
    void Awake() override;

private:
    void ShowSlider(float view);
    void UpdateFull();
    engine::Routine RiseShownValue(float step);

    std::vector<std::shared_ptr<ShopLevelData>> shopLevelList_;
    int currentHeartCount_ = 0;
    int maxLevel_ = 0;
    float minHeart_ = 0.f, maxHeart_ = 0.f;
    engine::CompositeDisposable compositeDisposable_;
    engine::ReactiveProperty<float> viewHeartCount_{0.f};
    engine::ReactiveProperty<int> shopLevel_{0};
    engine::ReactiveProperty<bool> fulledHeart_{false};
    engine::Coroutine snap_;
};

}  // namespace popshop
