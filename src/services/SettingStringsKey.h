// The build-settings record the editor tooling writes and reads (see StringKeyManger::SettingKey).
#pragma once

#include <string>

namespace popshop {

struct SettingStringsKey {
    std::string productName;
    std::string bundleVersion;
    std::string BundleID;
    std::string DeveloperTeamID;
};

}  // namespace popshop
