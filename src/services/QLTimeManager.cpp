// The 24-hour window.
#include "services/QLTimeManager.h"

#include "core/GameClock.h"
#include "services/CryptoPrefs.h"
#include "services/LogTool.h"

namespace popshop {

// Reading the end also creates it: empty or unparsable text is replaced by now plus one day and
// saved. Later reads return that stored end, and at the exact end instant IsIn24Hours is already
// false.
engine::DateTime QLTimeManager::Hour24EndTime() {
    const std::string stored = CryptoPrefs::GetString(Hour24EndTimeKey);
    if (auto end = engine::DateTime::FromXmlString(stored); end && !stored.empty()) return end->ToUniversalTime();
    LogTool::Error("Hour24EndTime 未初始化");
    const engine::DateTime end = GameClock::UtcNow().AddDays(1);
    CryptoPrefs::SetString(Hour24EndTimeKey, end.ToXmlString());
    CryptoPrefs::Save();
    return end;
}

bool QLTimeManager::IsIn24Hours() { return GameClock::UtcNow() < Hour24EndTime(); }

}  // namespace popshop
