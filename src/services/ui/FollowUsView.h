// The follow-us pop-up (template "Quenlor/FollowUsView"): a card with a button to the
// publisher's site and an OK that closes it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace popshop {

class FollowUsView : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Quenlor/FollowUsView";

    static void Show();
    void OpenQuenlorURL();
    void OnOK();

    static inline engine::Handle<engine::GameObject> s_popup;
};

}  // namespace popshop
