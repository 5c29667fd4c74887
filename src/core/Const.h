// Game constants: default ids and levels of a new game, fixed limits, unlock levels, tutorial step
// lists, default customisation items, the tags values are stored or handed over under, and the
// names of the master-data worksheets. Set before first use and never changed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/platform/Settings.h"

namespace popshop {

// Holds static members only. The strings and vectors are inline variables, so the header can be
// included in many source files while the program keeps one copy of each.
class Const {
public:
    // A worksheet name paired with the name of its row class.
    struct SheetData {
        std::string name;
        std::string className;
        // For sheets whose row class has the sheet's own name. The parameter is copied into name
        // and then moved into className; this relies on name being declared first, because members
        // are initialised in declaration order.
        explicit SheetData(std::string sheetName) : name(sheetName), className(std::move(sheetName)) {}
        // For sheets whose row class is named differently, as when several sheets share one row
        // layout.
        SheetData(std::string sheetName, std::string rowClassName)
            : name(std::move(sheetName)), className(std::move(rowClassName)) {}
    };

    // The same text as GameVersion() returns, but a separate literal: nothing ties the two
    // together, so a version change has to touch both.
    static inline const std::string DefaultAppVersion = "1.1.0";
    static constexpr int DefaultMachineLevel = 1;
    static constexpr int DefaultRecipeId = 1;
    static constexpr int DefaultPanId = 1;
    // An id, unrelated to TankCapacity below, although both happen to be 20.
    static constexpr int ShopTankId = 20;
    static constexpr int MaxShopLevel = 18;
    static constexpr int TankCapacity = 20;
    // Far above MaxShopLevel, so a level within the normal range of up to 18 cannot equal it.
    static constexpr int SpecialShopLevel = 9999;
    static constexpr int SpecialCategory = 9999;
    static constexpr int NotSetMaterialId = 0;
    // In the form ColorExtensions::FromColorCode reads: fb, 63 and 46 become the channels 251, 99
    // and 70 out of 255.
    static inline const std::string RedColorString = "#fb6346";
    static constexpr int DailyMissionResetOffset = 0;
    static constexpr float VipCustomerRewardStock = 30.0f;
    static constexpr float VipCustomerRewardRate = 0.2f;
    static constexpr int AutoCookAvailableLevel = 7;
    // The five default customisation items have the distinct ids 1 to 5. The two decorations are
    // not neighbours: the first is 2 and the second is 5.
    static constexpr int ShopCustomizeDefaultSignBoardId = 1;
    static constexpr int ShopCustomizeDefaultDecoration1Id = 2;
    static constexpr int ShopCustomizeDefaultCartId = 3;
    static constexpr int ShopCustomizeDefaultStockId = 4;
    static constexpr int ShopCustomizeDefaultDecoration2Id = 5;
    static constexpr int DailyMissionCompleteRewardShopCustomizeCoin = 5;
    static constexpr int ScrollGameDailyPlayMaxCount = 4;
    static constexpr int ScrollGameDailyResetOffsetHours = 0;
    static constexpr int ScrollGameAvailableLevel = 8;
    // The shop's social-network pages: settings ("social.line", "social.facebook",
    // "social.twitter"), neutral placeholders until the real pages exist.
    static std::string LineURL() { return Setting("social.line", "https://example.invalid/popshop/line"); }
    // Like the other two page addresses, a function and not a constant: the setting is looked up
    // on every call, not once during static initialisation, when the settings may not be loaded
    // yet.
    static std::string FacebookURL() { return Setting("social.facebook", "https://example.invalid/popshop/facebook"); }
    static std::string TwitterURL() { return Setting("social.twitter", "https://example.invalid/popshop/twitter"); }
    // The engine version the game was built with; nothing reads it.
    static inline const std::string EngineVersion = "popshop-engine 1";

    // Tutorial conversations (row ids of "TutorialData") in the order the information screen
    // lists and replays them.
    static inline const std::vector<int> MainTutorial{1, 10, 3, 11, 4};
    // The order inside a list is the playing order and not the numeric one: 12 comes between 5 and
    // 6. No id appears in more than one of the five lists, so an id identifies its list.
    static inline const std::vector<int> FieldTutorial{5, 12, 6};
    static inline const std::vector<int> ShoppingTutorial{7, 13, 8};
    static inline const std::vector<int> ManagementTutorial{9};
    static inline const std::vector<int> AutoCookTutorial{14};

    // The text of a tag is what matters to stored data, not the constant's name. Changing the text
    // would leave values saved under the old tag unfound.
    static inline const std::string GameDataTag = "GameData";
    static inline const std::string VibrationTag = "Vibration";
    static inline const std::string ProductViewTypeTag = "ProductViewType";
    static inline const std::string LanguageDataTypeTag = "LanguageDataType";
    static inline const std::string LocalNotificationTag = "LocalNotification";

    // The sheet names have to stay above the two lists further down. Static members are
    // initialised in the order of their definitions, and the lists copy these strings while they
    // are being built.
    static inline const std::string AvatarDataSheet = "AvatarData";
    static inline const std::string ShopDataSheet = "ShopData";
    static inline const std::string ShopLevelDataSheet = "ShopLevelData";
    static inline const std::string ProductDataSheet = "ProductData";
    static inline const std::string PanDataSheet = "PanData";
    static inline const std::string RarityDataSheet = "RarityData";
    static inline const std::string FieldUpgradeDataSheet = "FieldUpgradeData";
    static inline const std::string MissionDataSheet = "MissionData";
    static inline const std::string BulkOrderDataSheet = "BulkOrderData";
    static inline const std::string BulkOrderTextDataSheet = "BulkOrderTextData";
    static inline const std::string ScriptDataSheet = "ScriptData";
    // The constant's name and its text differ here: the worksheet is called "TutorialData", and
    // that is also the row class name it gets in the list below.
    static inline const std::string TutorialScriptDataSheet = "TutorialData";
    static inline const std::string AutoCookDataSheet = "AutoCookData";
    static inline const std::string ShopCustomizeDataSheet = "ShopCustomizeData";
    static inline const std::string ShopCustomizeLevelDataSheet = "ShopCustomizeLevelData";
    static inline const std::string ShopCustomizeBonusDataSheet = "ShopCustomizeBonusData";
    static inline const std::string ScrollGamePlaceDataSheet = "ScrollGamePlaceData";
    static inline const std::string ScrollGameStageDataSheet = "ScrollGameStageData";
    static inline const std::string LangJapanDataSheet = "LangJapanData";
    static inline const std::string LangEnglishDataSheet = "LangEnglishData";
    static inline const std::string LangChineseTraditionaldDataSheet = "LangChineseTraditionaldData";
    static inline const std::string LangChineseSimplifiedDataSheet = "LangChineseSimplifiedData";
    static inline const std::string UILangJapanDataSheet = "UILangJapanData";
    static inline const std::string UILangEnglishDataSheet = "UILangEnglishData";
    static inline const std::string UILangChineseTraditionaldDataSheet = "UILangChineseTraditionaldData";
    static inline const std::string UILangChineseSimplifiedDataSheet = "UILangChineseSimplifiedData";

    // Each entry uses the one-argument constructor, so the sheet name doubles as the row class
    // name. Defining a sheet constant above does not add it here; AvatarDataSheet, for one, is not
    // in this list.
    static inline const std::vector<SheetData> BaseSheetNameList{
        SheetData(ShopDataSheet), SheetData(ShopLevelDataSheet), SheetData(ProductDataSheet),
        SheetData(PanDataSheet), SheetData(RarityDataSheet), SheetData(FieldUpgradeDataSheet),
        SheetData(MissionDataSheet), SheetData(BulkOrderDataSheet), SheetData(BulkOrderTextDataSheet),
        SheetData(ScriptDataSheet), SheetData(TutorialScriptDataSheet), SheetData(AutoCookDataSheet),
        SheetData(ShopCustomizeDataSheet), SheetData(ShopCustomizeLevelDataSheet),
        SheetData(ShopCustomizeBonusDataSheet), SheetData(ScrollGamePlaceDataSheet),
        SheetData(ScrollGameStageDataSheet)};
    // Both sheets share the row class "LanguageData", so it is given explicitly; the one-argument
    // form would name the classes "LangJapanData" and "UILangJapanData". The English and Chinese
    // sheet names are defined above but not listed.
    static inline const std::vector<SheetData> LanguageSheetNameList{
        SheetData(LangJapanDataSheet, "LanguageData"), SheetData(UILangJapanDataSheet, "LanguageData")};

private:
    // Reads the current settings at the time of the call and returns the text by value, so the
    // result does not depend on the temporary string made for the fallback.
    static std::string Setting(std::string_view key, const std::string& fallback) {
        return engine::Settings::Current().GetString(key, fallback);
    }
};

}  // namespace popshop
