// Plays its effects each time its object is enabled, each after its delay, once or repeatedly
// (scaled game time). Disabling the object cancels what is still pending.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "shell/presentation/SEInfo.h"

namespace popshop {

class PlaySE : public engine::Component {
public:
    std::vector<SEInfo> seInfoArray;

protected:
    void OnEnable() override;
    void OnDestroy() override { isDestroyed_ = true; }

private:
    void Fire(const SEInfo& info);

    bool isDestroyed_ = false;
};

}  // namespace popshop
