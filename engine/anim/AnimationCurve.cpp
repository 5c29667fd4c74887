// Curve evaluation: wrap the time into the key range, find the segment, run the Hermite basis.
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Math.h"

namespace engine {

// Keeps keys sorted by time and evaluates the curve between them. Evaluate answers for empty and
// one-key curves itself; otherwise WrapTime brings the time into the key range and EvaluateInside
// finds the segment by binary search and blends its two keys. That search and AddKey's both need
// the sorted order, which the constructors set up and the editing methods preserve.
AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) { SortKeys(); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { SortKeys(); }

void AnimationCurve::SortKeys() {
    // Unlike AddKey, the constructors accept keys with equal times. Stable sorting keeps their
    // given order, so the value jumps to the last of them at that time.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero in the slope, so the curve becomes one key with the start
    // value.
    if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, valueStart}};
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // With both inner tangents equal to the slope, the cubic reduces to a line: Linear(0, 0, 2, 6)
    // has slope 3 and gives 3 at time 1.
    return AnimationCurve{Keyframe{timeStart, valueStart, 0.f, slope}, Keyframe{timeEnd, valueEnd, slope, 0.f}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, valueStart}};
    // Tangents default to 0, which flattens both ends: from (0, 0) to (1, 1), time 0.25 gives
    // 0.15625 instead of 0.25.
    return AnimationCurve{Keyframe{timeStart, valueStart}, Keyframe{timeEnd, valueEnd}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, value}};
    return AnimationCurve{Keyframe{timeStart, value}, Keyframe{timeEnd, value}};
}

int AnimationCurve::AddKey(Keyframe key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    // lower_bound stops at the first key not earlier than the new one, so a key at exactly the
    // same time can only be here.
    if (at != keys_.end() && at->time == key.time) return -1;
    auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    // Copied because the erase below destroys the original. The access is range-checked and throws
    // on a bad index before anything changes.
    const Keyframe old = (*this)[index];
    keys_.erase(keys_.begin() + index);
    // The old key is already out, so keeping its own time is no clash. With keys at 0, 1 and 2,
    // moving key 0 to time 1.5 returns index 1.
    int placed = AddKey(key);
    if (placed < 0) keys_.insert(keys_.begin() + index, old);
    return placed;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) throw std::out_of_range("AnimationCurve::RemoveKey: no such key");
    keys_.erase(keys_.begin() + index);
}

float AnimationCurve::WrapTime(float time) const {
    const float start = firstTime(), end = lastTime(), span = end - start;
    // No keys, or all at one time: there is no span to wrap over.
    if (span <= 0.f) return start;
    WrapMode mode;
    // Times exactly on the first or last key are not wrapped, so a looping curve still reaches its
    // last value at the end. With keys from 0 to 2, time 5 loops to 1, and time 3 ping-pongs to 1.
    if (time < start) mode = preWrapMode;
    else if (time > end) mode = postWrapMode;
    else return time;
    switch (mode) {
        case WrapMode::Loop: return start + Mathf::Repeat(time - start, span);
        case WrapMode::PingPong: return start + Mathf::PingPong(time - start, span);
        case WrapMode::Clamp: break;
    }
    return Mathf::Clamp(time, start, end);
}

float AnimationCurve::EvaluateInside(float time) const {
    // The segment whose right key is the first key after `time`.
    auto right = std::upper_bound(keys_.begin(), keys_.end(), time,
                                  [](float t, const Keyframe& k) { return t < k.time; });
    if (right == keys_.begin()) return keys_.front().value;
    if (right == keys_.end()) return keys_.back().value;
    const Keyframe& a = *(right - 1);
    const Keyframe& b = *right;
    // Must come before the blend, where an infinite tangent times a zero weight would give NaN.
    // Either side being infinite makes the whole segment a step.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    // Above zero even with duplicate key times, since the right key is strictly later than `time`
    // and the left one is not.
    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2.f * s3 - 3.f * s2 + 1.f;
    const float h10 = s3 - 2.f * s2 + s;
    const float h01 = -2.f * s3 + 3.f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per second while s runs from 0 to 1, hence the factor dt. Halfway, the
    // weights are 0.5 for each value, 0.125 for the left tangent and -0.125 for the right.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

float AnimationCurve::Evaluate(float time) const {
    // EvaluateInside reads the first or last key without a check, so an empty curve must stop
    // here.
    if (keys_.empty()) return 0.f;
    if (keys_.size() == 1) return keys_.front().value;
    return EvaluateInside(WrapTime(time));
}

}  // namespace engine
