// A plain descriptor of a configuration field as the publisher's editor tooling shows it: which
// platform and release area it is for, the section it belongs to, its label, the key it is stored
// under, whether it is an on/off switch, and a tip. Nothing in the running game reads it.
#pragma once

#include <string>

namespace popshop {

enum class PlatformType { Android, iOS, Editor };
enum class ReleasePlatformType { Editor, CN, OS };
enum class ComponentType {
    Basic,
    Banner,
    Interstitial,
    RewardedVideo,
    Native,
    Splash,
    Analytics,
    Attribution,
    Statistics,
    OnlineParams,
    Push,
    Share,
    Links,
    Build,
};

struct InspectorGameParamsAttribute {
    PlatformType platform;
    ReleasePlatformType releasePlatform;
    ComponentType componentType;
    std::string InspectorPropertyLabel;
    std::string TargetPlatformParameterKey;
    bool IsControllerSwitch = false;
    std::string Tip;

    InspectorGameParamsAttribute(PlatformType platformType, ReleasePlatformType release, ComponentType section,
                                 std::string label, std::string key, bool isSwitch, std::string tip)
        : platform(platformType),
          releasePlatform(release),
          componentType(section),
          InspectorPropertyLabel(std::move(label)),
          TargetPlatformParameterKey(std::move(key)),
          IsControllerSwitch(isSwitch),
          Tip(std::move(tip)) {}
};

}  // namespace popshop
