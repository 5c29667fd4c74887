// The tip shown for 1.2 s before an interstitial when the remote switch "InterTip" is on
// (template "Quenlor/InterTipPopupView"); when it goes, the close action shows the interstitial.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace popshop {

class InterTipPopupView : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Quenlor/InterTipPopupView";
    static constexpr float ShowSeconds = 1.2f;

    static void Show(std::function<void()> closeAction);
    // Runs the close action, then takes the tip away.
    void Hide();

    static inline engine::Handle<InterTipPopupView> s_interTipPopupView;
    static inline std::function<void()> s_closeCallback;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine HideLater();
};

}  // namespace popshop
