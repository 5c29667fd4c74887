// Makes the graphics below a colour-tint control follow its disabled tint: at once when the
// object is enabled or starts non-interactable, and as a fade over the control's fade duration
// when the interactable flag changes later (the first value seen is not a change). Controls
// with another transition are left alone.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/presentation/ColorFades.h"

namespace popshop {

class SyncButtonColor : public engine::Component {
public:
    float FadeDuration() const { return fadeDuration_; }
    // Every recorded graphic to its default colour times the disabled tint, at once.
    void ImmediateChangeDisabledColor();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    bool Tinted() const;
    void ShowDisabledIfNeeded();
    void ChangeInteractable(bool interactable);
    void ChangeDefaultColor();
    void ChangeDisabledColor();

    engine::Handle<engine::ui::Selectable> selectable_;
    float fadeDuration_ = 0.f;
    struct Recorded {
        engine::Handle<engine::ui::Graphic> graphic;
        engine::Color defaultColor;
    };
    std::vector<Recorded> graphicDefaultColorMap_;  // each graphic below the object, as first seen
    ColorFades fades_;
};

}  // namespace popshop
