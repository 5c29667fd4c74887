// The game-analytics kit on a desktop: design events written to the analytics journal as
// {"to":"stats"} once the kit is initialised with its game key (the secret key is taken and
// kept in memory only). A component on a child of the analytics object.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace popshop {

class DesktopStatsKit : public engine::Component {
public:
    static constexpr const char* ObjectName = "GameAnalytics";

    void Initialize(const std::string& gameKey, const std::string& secretKey, const std::string& build);
    static bool IsInitialized();
    // Sent only once a kit is initialised.
    static void NewDesignEvent(const std::string& name);

protected:
    void OnDestroy() override;

private:
    std::string gameKey_;
    std::string secretKey_;
};

}  // namespace popshop
