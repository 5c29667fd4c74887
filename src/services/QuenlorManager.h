// The publisher layer's start. QuenlorInitializeEngineSettings::Initialize, a start-up hook run
// after the game's own, installs the desktop bridge (unless a test installed one) and makes the
// persistent root "QuenlorManager" from its template; the root's QuenlorManager switches the
// publisher log on, starts analytics and the ad manager once and reports the first design event.
// The device clock check (TimeValidator) sits on the same root.
#pragma once

#include "engine/core/Component.h"

namespace popshop {

class QuenlorManager : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Quenlor/QuenlorManager";
    static constexpr const char* ObjectName = "QuenlorManager";

    bool logFlg = false;

protected:
    void Awake() override;
};

class QuenlorInitializeEngineSettings {
public:
    static void Initialize();
};

// Registers the root's template and the start-up hook (after the game's hooks).
void RegisterPublisher();
// The root's template alone.
void RegisterPublisherRoot();

}  // namespace popshop
