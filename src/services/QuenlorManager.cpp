// The publisher root and its start-up hook.
#include "services/QuenlorManager.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/StartupHooks.h"
#include "engine/platform/Settings.h"
#include "services/LogTool.h"
#include "services/QuenlorAdManager.h"
#include "services/QuenlorAnalyticsManager.h"
#include "services/QuenlorUtils.h"
#include "services/StaticOnlineParams.h"
#include "services/TimeValidator.h"
#include "services/bridge/DesktopAdBridge.h"
#include "services/ui/QLFpsManager.h"
#include "services/StaticStringsEvent.h"

namespace popshop {

// Start-up runs in two stages: registration stores a root template and a hook, and the hook later
// builds the root from that template. The hook puts the bridges in place before it instantiates
// the root, so they are installed by the time Awake runs. Awake then sets up the log, analytics
// and ads in that order, and sends the first design event only after both managers have been
// initialised.
void QuenlorManager::Awake() {
    engine::Log::Info("quenlor manager init");
    logFlg = true;
    if (QuenlorUtils::On(StaticOnlineParams::LOGSwitch)) {
        LogTool::DebugLog("LOGSwitch is on: the publisher log is switched on");
        logFlg = true;
    }
    LogTool::Init(logFlg);
    QuenlorAnalyticsManager::Instance().Init();
    QuenlorAdManager::Instance().Init();
    QuenlorAnalyticsManager::DesignEvent(StaticStringsEvent::Basic, StaticStringsEvent::Pre_start, StaticStringsEvent::Pre_start);
    // Instance() is called only for its effect of bringing the frame-rate display into being;
    // without a stored setting the default is false and nothing is made.
    if (engine::Settings::Current().GetBool(QLFpsManager::ShowFpsSetting, false)) QLFpsManager::Instance();
    engine::Object::DontDestroyOnLoad(gameObject());
}

void QuenlorInitializeEngineSettings::Initialize() {
    if (!InstalledAdBridge()) {
        auto desktop = std::make_shared<DesktopAdBridge>();
        UseAdBridge(desktop);
        // One desktop object serves both bridges. A stats bridge that is already installed is
        // kept, and when an ad bridge was installed beforehand this whole block is skipped, the
        // stats bridge included.
        if (!InstalledStatsBridge()) UseStatsBridge(desktop);
    }
    engine::GameObject* root = engine::Object::Instantiate(QuenlorManager::TemplatePath);
    // A null root means the template path was unknown, so RegisterPublisherRoot must have run
    // before this hook does.
    if (!root) throw std::runtime_error(std::string("the publisher root \"") + QuenlorManager::TemplatePath +
                                        "\" is not registered");
    root->SetName(QuenlorManager::ObjectName);
    engine::Object::DontDestroyOnLoad(*root);
}

void RegisterPublisherRoot() {
    engine::ObjectTemplates::Register(QuenlorManager::TemplatePath, [](engine::GameObject& root) {
        root.AddComponent<TimeValidator>();
        root.AddComponent<QuenlorManager>();
    });
}

void RegisterPublisher() {
    RegisterPublisherRoot();
    engine::StartupHooks::Register("QuenlorInitializeEngineSettings", QuenlorInitializeEngineSettings::Initialize);
}

}  // namespace popshop
