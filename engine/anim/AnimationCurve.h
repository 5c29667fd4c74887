// A curve of keys with tangents, evaluated as cubic Hermite segments: the shape of tweens,
// jump arcs and animated properties. Outside its keys a curve clamps, loops or ping-pongs, each
// side on its own. An infinite tangent holds the left key's value until the next key (a step).
#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;   // slope arriving at the key
    float outTangent = 0.f;  // slope leaving the key

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_, float inTangent_ = 0.f, float outTangent_ = 0.f)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-curve with flat ends between the same two points.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 for a curve with no keys; the value of the only key for a one-key curve.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_.at(static_cast<std::size_t>(index)); }
    // Inserts in time order; returns the key's index, or -1 when a key already sits at that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
    // Replaces key `index`; returns its new index (or -1, unchanged, when another key has that time).
    int MoveKey(int index, Keyframe key);
    void RemoveKey(int index);  // std::out_of_range for a bad index

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    float firstTime() const { return keys_.empty() ? 0.f : keys_.front().time; }
    float lastTime() const { return keys_.empty() ? 0.f : keys_.back().time; }

private:
    float WrapTime(float time) const;
    float EvaluateInside(float time) const;
    void SortKeys();

    std::vector<Keyframe> keys_;
};

}  // namespace engine
