// An animation clip: curves that key properties of the animated object or of its children
// (by relative path, "" for the object itself), sprite keys, events, a length, a frame rate and
// whether it loops. Clips are built in code and shared between animators.
//   auto clip = std::make_shared<AnimationClip>("customer_walk");
//   clip->SetCurve("Body", AnimatedProperty::LocalPositionY, AnimationCurve::EaseInOut(0, 0, 0.5f, 0.1f));
//   clip->AddEvent({0.25f, "OnPlaySE", "se_step"});
//   clip->SetFieldCurve("", "siblingOrder", AnimationCurve::Linear(0, 0, 1, 3));  // a component's field
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationEvent.h"

namespace engine {

class Transform;

enum class AnimatedProperty {
    LocalPositionX, LocalPositionY, LocalPositionZ,
    LocalScaleX, LocalScaleY, LocalScaleZ,
    LocalEulerX, LocalEulerY, LocalEulerZ,  // degrees
    ColorR, ColorG, ColorB, ColorA,         // of the object's AnimatedColorTarget
    Active,                                 // the object's active flag: on while the curve is > 0.5
};

struct SpriteKey {
    float time = 0.f;
    std::string spritePath;
};

class AnimationClip {
public:
    struct CurveBinding {
        std::string path;
        AnimatedProperty property;
        AnimationCurve curve;
    };
    struct FieldBinding {
        std::string path;
        std::string field;  // an AnimatedFieldTarget's field name ("color1.a")
        AnimationCurve curve;
    };
    struct SpriteBinding {
        std::string path;
        std::vector<SpriteKey> keys;  // in time order; each holds until the next
    };

    explicit AnimationClip(std::string name = "") : name_(std::move(name)) {}
    // A clip of a set length, looping or played once, ready for its curves.
    static std::shared_ptr<AnimationClip> Make(std::string name, float length, bool loop = false) {
        auto clip = std::make_shared<AnimationClip>(std::move(name));
        clip->SetLength(length);
        clip->SetLooping(loop);
        return clip;
    }

    const std::string& name() const { return name_; }
    // The set length, or else the time of the last key or event.
    float length() const;
    void SetLength(float seconds) { length_ = seconds; }
    float frameRate() const { return frameRate_; }
    void SetFrameRate(float fps) { frameRate_ = fps; }
    bool isLooping() const { return loop_; }
    void SetLooping(bool loop) { loop_ = loop; }

    // Replaces any curve for the same path and property.
    void SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
    // Keys a named float field of the components at `path`; replaces a curve for the same field.
    void SetFieldCurve(std::string path, std::string field, AnimationCurve curve);
    void SetSpriteKeys(std::string path, std::vector<SpriteKey> keys);
    void AddEvent(AnimationEvent event);

    const std::vector<CurveBinding>& curves() const { return curves_; }
    const std::vector<FieldBinding>& fields() const { return fields_; }
    const std::vector<SpriteBinding>& sprites() const { return sprites_; }
    const std::vector<AnimationEvent>& events() const { return events_; }  // in time order

    // Poses `root` and its children as the clip stands `time` seconds in (no wrapping here).
    void SampleAnimation(Transform& root, float time) const;

private:
    std::string name_;
    float length_ = -1.f;
    float frameRate_ = 60.f;
    bool loop_ = false;
    std::vector<CurveBinding> curves_;
    std::vector<FieldBinding> fields_;
    std::vector<SpriteBinding> sprites_;
    std::vector<AnimationEvent> events_;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
