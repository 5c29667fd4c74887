// What an animation clip can drive besides the transform and the active flag: components that
// show a colour (sprite renderers, UI graphics) and components that show a sprite implement
// these, so clips animate them without the animator knowing the renderer. A component with
// named float or colour fields (a hierarchy order, a material's colours) registers them as an
// AnimatedFieldTarget; clips key them by name and the component hears once the animator has
// written them in a frame.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class AnimatedColorTarget {
public:
    virtual ~AnimatedColorTarget() = default;
    virtual Color GetAnimatedColor() const = 0;
    virtual void SetAnimatedColor(Color color) = 0;
};

class AnimatedSpriteTarget {
public:
    virtual ~AnimatedSpriteTarget() = default;
    // The sprite by resource path ("Customers/customer01_walk_1").
    virtual void SetAnimatedSprite(const std::string& spritePath) = 0;
};

// Fields are keyed by name: "siblingOrder" for a float, "color1.r" .. "color1.a" for the
// channels of a colour registered as "color1".
class AnimatedFieldTarget {
public:
    virtual ~AnimatedFieldTarget() = default;

    // Writes one keyed value; false when the name is not one of this component's fields.
    bool WriteAnimatedField(std::string_view name, float value) {
        for (auto& [field, target] : fields_)
            if (field == name) {
                *target = value;
                return true;
            }
        return false;
    }
    // After the animator has written this component's fields in a frame.
    virtual void OnAnimatedFieldsWritten() {}

protected:
    // The pointers must live as long as the component (its own members).
    void RegisterAnimatedField(std::string name, float* field) { fields_.emplace_back(std::move(name), field); }
    void RegisterAnimatedColor(const std::string& name, Color* color) {
        RegisterAnimatedField(name + ".r", &color->r);
        RegisterAnimatedField(name + ".g", &color->g);
        RegisterAnimatedField(name + ".b", &color->b);
        RegisterAnimatedField(name + ".a", &color->a);
    }

private:
    std::vector<std::pair<std::string, float*>> fields_;
};

}  // namespace engine
