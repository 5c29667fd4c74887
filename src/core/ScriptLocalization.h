// Named accessors for the texts the code shows directly, each the translation of one fixed term
// in the current language, grouped by the first part of the term key.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/CompositeFormat.h"
#include "engine/base/FormatError.h"
#include "engine/base/Log.h"

namespace popshop {

// "Item/ProductName" and 7 give "Item/ProductName0007": the id with at least four digits.
std::string TermKeyWithId(std::string_view prefix, int id);

// The text of a term in the current language (empty, with a warning, when it has none).
std::string Translate(std::string_view term);

// A term's text used as a format ("Tank {0}: {1} pcs"). A text table whose format is broken must
// not take a screen down: the text is shown as it stands and the fault is logged.
template <class... Args>
std::string FormatTerm(std::string_view term, const Args&... args) {
    const std::string format = Translate(term);
    try {
        return engine::Format(format, args...);
    } catch (const engine::FormatError& e) {
        engine::Log::Warning(std::string(term) + ": " + e.what());
        return format;
    }
}

struct ScriptLocalization {
    struct Item {
        static std::string ShopHistoryText0001() { return Translate("Item/ShopHistoryText0001"); }
        static std::string ShopHistoryText0002() { return Translate("Item/ShopHistoryText0002"); }
        static std::string ShopHistoryText0003() { return Translate("Item/ShopHistoryText0003"); }
        static std::string ShopHistoryText0004() { return Translate("Item/ShopHistoryText0004"); }
    };
    struct System {
        static std::string CoinMainMessage() { return Translate("System/CoinMainMessage"); }
        static std::string CornFieldMessage() { return Translate("System/CornFieldMessage"); }
        static std::string IncreaseCustomerMessage() { return Translate("System/IncreaseCustomerMessage"); }
        static std::string PerfectPopcornMessage() { return Translate("System/PerfectPopcornMessage"); }
        static std::string VipCustomerMessage() { return Translate("System/VipCustomerMessage"); }
        static std::string LevelUpdateComingSoon() { return Translate("System/LevelUpdateComingSoon"); }
    };
    struct UI {
        static std::string CornFieldReleasePopup() { return Translate("UI/CornFieldReleasePopup"); }
        static std::string CornFiledUpgradePopup() { return Translate("UI/CornFiledUpgradePopup"); }
        static std::string CornFireldHarvestOne() { return Translate("UI/CornFireldHarvestOne"); }
        static std::string CornFireldHarvestTwo() { return Translate("UI/CornFireldHarvestTwo"); }
        static std::string CornFireldHarvestThree() { return Translate("UI/CornFireldHarvestThree"); }
        static std::string CornFireldReleaseTop() { return Translate("UI/CornFireldReleaseTop"); }
        static std::string CornFireldReleaseCenter() { return Translate("UI/CornFireldReleaseCenter"); }
        static std::string CornFireldReleaseBottom() { return Translate("UI/CornFireldReleaseBottom"); }
        static std::string RecipeChoiceMyStockPrefix() { return Translate("UI/RecipeChoiceMyStockPrefix"); }
        static std::string RecipeChoiceLockPanelShopping() { return Translate("UI/RecipeChoiceLockPanelShopping"); }
        static std::string RecipeChoiceLockPanelShopLevel() { return Translate("UI/RecipeChoiceLockPanelShopLevel"); }
        static std::string ManagementTankEmpty() { return Translate("UI/ManagementTankEmpty"); }
        static std::string ManagementTankQuantityUnit() { return Translate("UI/ManagementTankQuantityUnit"); }
        static std::string ManagementTankTankNumber() { return Translate("UI/ManagementTankTankNumber"); }
        static std::string MissionDailyTimeLimit() { return Translate("UI/MissionDailyTimeLimit"); }
        static std::string MarketingTastingRestTime() { return Translate("UI/MarketingTastingRestTime"); }
        static std::string MarketingTastingTimeUp() { return Translate("UI/MarketingTastingTimeUp"); }
        static std::string CookingResultsBulkOrderPerfect() { return Translate("UI/CookingResultsBulkOrderPerfect"); }
        static std::string MissionAllDailyMissionAchieved() { return Translate("UI/MissionAllDailyMissionAchieved"); }
        static std::string RemainingTime() { return Translate("UI/RemainingTime"); }
    };
    struct Unit {
        static std::string Day() { return Translate("Unit/Day"); }
        static std::string Amount() { return Translate("Unit/Amount"); }
        static std::string Hours() { return Translate("Unit/Hours"); }
    };
};

}  // namespace popshop
