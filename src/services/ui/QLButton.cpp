// Binding a publisher button's click.
#include "services/ui/QLButton.h"

#include "engine/core/GameObject.h"

namespace popshop::Quenlor {

void QLButton::Awake() {
    auto* found = GetComponent<engine::ui::Button>();
    engine::ui::Button& target = found ? *found : gameObject().AddComponent<engine::ui::Button>();
    button = target;
    target.onClick.RemoveAllListeners();
    // The listener holds a handle instead of this, so a click that comes after the component is
    // gone gets null and does nothing.
    engine::Handle<QLButton> self(*this);
    target.onClick.AddListener([self] {
        if (auto* b = self.get()) b->OnClick();
    });
}

}  // namespace popshop::Quenlor
