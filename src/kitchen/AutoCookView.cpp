// Whether the automatic cooker's batch is done.
#include "kitchen/AutoCookView.h"

#include "core/GameClock.h"
#include "core/GameDataManager.h"

namespace popshop {

bool AutoCookView::CheckComplete() {
    const GameData& data = GameDataManager::GameData();
    if (data.AutoCookProducts.empty()) return false;
    return engine::DateTime::FromBinary(data.AutoCookFinishTime) <= GameClock::UtcNow();
}

}  // namespace popshop
