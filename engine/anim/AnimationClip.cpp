// Clip building and sampling onto a transform hierarchy.
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/anim/AnimationTargets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Stores what a clip keys and poses a hierarchy from it at a given time. The setters keep sprite
// keys and events in time order, which sampling and length() rely on. SampleAnimation looks up
// each binding's path under the root again on every call and skips a path that finds nothing, so
// one clip can serve hierarchies that lack some children. It applies property curves first, then
// named fields, then sprites. Events are stored here but sampling does not fire them.
Transform* Resolve(Transform& root, const std::string& path) { return path.empty() ? &root : root.Find(path); }

// An index other than 0 or 1 falls through to z, so callers must subtract the first property of
// the group before asking.
float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }
float& Channel(Color& c, int channel) { return channel == 0 ? c.r : (channel == 1 ? c.g : (channel == 2 ? c.b : c.a)); }

// Values gathered for one object before they are written, so x/y/z of one vector land together.
struct Pose {
    Transform* target = nullptr;
    // Which groups a curve touched. Unflagged groups are not written back, so a clip that keys
    // position leaves the scale as it was.
    bool position = false, scale = false, euler = false, color = false;
    Vector3 localPosition, localScale, localEuler;
    Color colorValue;
};

}  // namespace

float AnimationClip::length() const {
    // Negative means no length was set (the default is -1); a set length of 0 counts and is
    // returned as it is.
    if (length_ >= 0.f) return length_;
    float last = 0.f;
    for (const auto& b : curves_) last = std::max(last, b.curve.lastTime());
    for (const auto& f : fields_) last = std::max(last, f.curve.lastTime());
    for (const auto& s : sprites_)
        if (!s.keys.empty()) last = std::max(last, s.keys.back().time);
    for (const auto& e : events_) last = std::max(last, e.time);
    return last;
}

void AnimationClip::SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    for (auto& b : curves_)
        if (b.path == path && b.property == property) {
            // The new curve takes the old one's place in the list, so the order in which bindings
            // are sampled does not change.
            b.curve = std::move(curve);
            return;
        }
    curves_.push_back({std::move(path), property, std::move(curve)});
}

void AnimationClip::SetFieldCurve(std::string path, std::string field, AnimationCurve curve) {
    for (auto& f : fields_)
        if (f.path == path && f.field == field) {
            f.curve = std::move(curve);
            return;
        }
    fields_.push_back({std::move(path), std::move(field), std::move(curve)});
}

void AnimationClip::SetSpriteKeys(std::string path, std::vector<SpriteKey> keys) {
    // Stable, so keys with equal times stay in the order given, and sampling shows the last of
    // them.
    std::stable_sort(keys.begin(), keys.end(), [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
    // Must run before the path is moved from below. An empty key list still replaces the old one,
    // and sampling then skips that path.
    std::erase_if(sprites_, [&](const SpriteBinding& s) { return s.path == path; });
    sprites_.push_back({std::move(path), std::move(keys)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound puts an event after those already at the same time, so events that share a time
    // fire in the order they were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

void AnimationClip::SampleAnimation(Transform& root, float time) const {
    std::vector<Pose> poses;
    auto poseFor = [&](Transform* target) -> Pose& {
        for (Pose& p : poses)
            if (p.target == target) return p;
        // Growing the vector can move the earlier poses, so a returned reference is good only
        // until the next call to poseFor.
        Pose& p = poses.emplace_back();
        p.target = target;
        // Starts from the present values so that unkeyed axes survive: with only LocalPositionY
        // keyed to 0.1, an object at (3, 0, 0) is written back as (3, 0.1, 0).
        p.localPosition = target->localPosition();
        p.localScale = target->localScale();
        p.localEuler = target->localEulerAngles();
        if (auto* c = target->GetComponent<AnimatedColorTarget>()) p.colorValue = c->GetAnimatedColor();
        return p;
    };
    for (const CurveBinding& b : curves_) {
        Transform* target = Resolve(root, b.path);
        if (!target) continue;
        const float v = b.curve.Evaluate(time);
        const int index = static_cast<int>(b.property);
        using P = AnimatedProperty;
        // Applied at once, outside the pose. It has to leave the loop here: Active comes after
        // ColorA in the enum and would otherwise land in the alpha channel below.
        if (b.property == P::Active) {
            target->gameObject().SetActive(v > 0.5f);
            continue;
        }
        Pose& pose = poseFor(target);
        // These ranges depend on the order of AnimatedProperty. LocalScaleY is 4: past
        // LocalPositionZ (2), within LocalScaleZ (5), and 4 - 3 gives axis 1, which is y.
        if (index <= int(P::LocalPositionZ)) {
            Axis(pose.localPosition, index - int(P::LocalPositionX)) = v;
            pose.position = true;
        } else if (index <= int(P::LocalScaleZ)) {
            Axis(pose.localScale, index - int(P::LocalScaleX)) = v;
            pose.scale = true;
        } else if (index <= int(P::LocalEulerZ)) {
            Axis(pose.localEuler, index - int(P::LocalEulerX)) = v;
            pose.euler = true;
        } else {
            Channel(pose.colorValue, index - int(P::ColorR)) = v;
            pose.color = true;
        }
    }
    for (Pose& p : poses) {
        if (p.position) p.target->SetLocalPosition(p.localPosition);
        if (p.scale) p.target->SetLocalScale(p.localScale);
        if (p.euler) p.target->SetLocalEulerAngles(p.localEuler);
        if (p.color)
            if (auto* c = p.target->GetComponent<AnimatedColorTarget>()) c->SetAnimatedColor(p.colorValue);
    }
    // Named fields, then one notice per component that took any.
    std::vector<AnimatedFieldTarget*> written;
    for (const FieldBinding& f : fields_) {
        Transform* target = Resolve(root, f.path);
        if (!target) continue;
        const float v = f.curve.Evaluate(time);
        // Components on the object are each offered the value, so two that registered the same
        // field name both take it.
        for (AnimatedFieldTarget* fields : target->gameObject().GetComponents<AnimatedFieldTarget>())
            if (fields->WriteAnimatedField(f.field, v) && std::find(written.begin(), written.end(), fields) == written.end())
                written.push_back(fields);
    }
    // Sent after the last field is written, so a component keyed on "color1.r" and "color1.a"
    // hears once and sees both new values.
    for (AnimatedFieldTarget* fields : written) fields->OnAnimatedFieldsWritten();
    for (const SpriteBinding& s : sprites_) {
        Transform* target = Resolve(root, s.path);
        if (!target || s.keys.empty()) continue;
        // Finds the first key after `time`; the one before it is showing. With keys at 0, 0.2 and
        // 0.4, time 0.3 shows the key at 0.2. Before the first key, the first sprite is shown
        // already.
        auto key = std::upper_bound(s.keys.begin(), s.keys.end(), time,
                                    [](float t, const SpriteKey& k) { return t < k.time; });
        const SpriteKey& shown = key == s.keys.begin() ? s.keys.front() : *(key - 1);
        if (auto* sprite = target->GetComponent<AnimatedSpriteTarget>()) sprite->SetAnimatedSprite(shown.spritePath);
    }
}

}  // namespace engine
