// The two brothers in the kitchen: the blue one answers animator triggers, the pink one walks
// between fixed way-points (right, middle, left, middle, with stays) or, in the lively mode after
// a coin reward, runs from one end to the other without a stop.
#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace popshop {

class KitchenView : public engine::Component {
public:
    static inline const int Normal = engine::Animator::StringToHash("Normal");
    static inline const int Tired = engine::Animator::StringToHash("Tired");
    static inline const int Flame = engine::Animator::StringToHash("Flame");
    static inline const int Walk = engine::Animator::StringToHash("Walk");
    static inline const int Stay = engine::Animator::StringToHash("Stay");
    static inline const int Sleep = engine::Animator::StringToHash("Sleep");
    static inline const int Vitality = engine::Animator::StringToHash("Vitality");
    static constexpr float ArrivedDistance = 0.01f;

    // One step of the pink brother's walk: the trigger he plays, where he goes (in his parent's
    // local coordinates) and how long he stays there.
    struct Move {
        int trigger = 0;
        engine::Vector2 wayPoint;
        float stay = 0.f;
    };

    engine::Handle<engine::Animator> blueBrotherAnimator, pinkBrotherAnimator;
    engine::Handle<engine::Transform> pinkTransform;
    float pinkWalkSpeed = 0.8f;
    float pinkLivelySpeed = 0.8f;
    std::vector<Move> pinkMoves{{Walk, {3.28f, 0.726f}, 0.f}, {Walk, {0.f, 0.726f}, 0.f},  {Stay, {0.f, 0.726f}, 3.f},
                                {Walk, {-3.28f, 0.726f}, 0.f}, {Walk, {0.f, 0.726f}, 0.f}, {Stay, {0.f, 0.726f}, 3.f}};
    std::vector<Move> livelyPinkMoves{{Vitality, {3.28f, 0.726f}, 0.f}, {Vitality, {-3.28f, 0.726f}, 0.f}};
    int moveIndex = 0;

    // Both brothers shown (scale 1) or hidden (scale 0).
    void SetActive(bool active);
    void Initialize() { moveIndex = 0; }
    void SetNormalAnimation();
    void SetLivelyAnimation();
    void SetPinkMove();

    bool IsLively() const { return isLively_; }
    engine::Vector2 WayPoint() const { return wayPoint_; }

protected:
    void Update() override;

private:
    engine::Vector2 wayPoint_;
    float durationDelta_ = 0.f;
    float completedDuration_ = 0.f;
    bool isLively_ = false;
    const std::vector<Move>* selectedMoves_ = nullptr;  // none until a mode is chosen: he stands
};

}  // namespace popshop
