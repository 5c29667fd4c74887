/*
 * Pins the sizes, the order and some entries of the sheet tables and sheet names.
 */
#include <gtest/gtest.h>

#include "core/Const.h"

using popshop::Const;

TEST(Const, SheetListsNameTheirRowClasses) {
    // Stops the test on a wrong size, before index 9 is read.
    ASSERT_EQ(Const::BaseSheetNameList.size(), 17u);
    for (const auto& sheet : Const::BaseSheetNameList) EXPECT_EQ(sheet.name, sheet.className);
    EXPECT_EQ(Const::BaseSheetNameList[9].name, "ScriptData");
    EXPECT_EQ(Const::BaseSheetNameList.front().name, "ShopData");
    EXPECT_EQ(Const::BaseSheetNameList.back().name, "ScrollGameStageData");
    ASSERT_EQ(Const::LanguageSheetNameList.size(), 2u);
    EXPECT_EQ(Const::LanguageSheetNameList[1].name, "UILangJapanData");
    // Sheet name and row class differ here, unlike in the base list.
    EXPECT_EQ(Const::LanguageSheetNameList[1].className, "LanguageData");
    EXPECT_EQ(Const::LangChineseTraditionaldDataSheet, "LangChineseTraditionaldData");
    EXPECT_EQ(Const::TutorialScriptDataSheet, "TutorialData");
}
