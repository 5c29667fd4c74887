/*
 * Checks that generated term accessors look their text up in the current language's table at each
 * call. The tables and the chosen language are shared static state, so the fixture resets them
 * around every test and loads two small tables, the Japanese one deliberately shorter.
 */
#include <gtest/gtest.h>

#include "core/ScriptLocalization.h"
#include "engine/base/Localization.h"
#include "engine/base/Log.h"

using popshop::ScriptLocalization;
using popshop::TermKeyWithId;

class Localisation : public ::testing::Test {
protected:
    // Resetting first gives a known start. English is then the current language, which the first
    // test relies on without selecting it.
    void SetUp() override {
        engine::Localization::Reset();
        engine::Localization::SetTable("English", {{"UI/ManagementTankEmpty", "Empty"}, {"Unit/Day", " days"}});
        engine::Localization::SetTable("Japanese", {{"UI/ManagementTankEmpty", "からっぽ"}});
    }
    void TearDown() override { engine::Localization::Reset(); }
};

TEST_F(Localisation, SwitchingTheLanguageChangesTheNextRead) {
    EXPECT_EQ(ScriptLocalization::UI::ManagementTankEmpty(), "Empty");
    engine::Localization::SetCurrentLanguage("Japanese");
    EXPECT_EQ(ScriptLocalization::UI::ManagementTankEmpty(), "からっぽ");
}

TEST_F(Localisation, AMissingTermGivesAnEmptyTextAndAWarning) {
    engine::Localization::SetCurrentLanguage("Japanese");
    engine::LogCapture log;
    // Only the English table has Unit/Day, and it is not used as a substitute: the text is empty
    // and the warning names the term.
    EXPECT_EQ(ScriptLocalization::Unit::Day(), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Unit/Day"));
}

TEST_F(Localisation, TermKeysCarryFourDigitIds) {
    // Four digits is a minimum width: 7 is padded to 0007, 12345 is not cut, and a minus sign
    // stands before the padding.
    EXPECT_EQ(TermKeyWithId("Item/ProductName", 7), "Item/ProductName0007");
    EXPECT_EQ(TermKeyWithId("Item/ProductText", 123), "Item/ProductText0123");
    EXPECT_EQ(TermKeyWithId("Item/RarityText", 12345), "Item/RarityText12345");
    EXPECT_EQ(TermKeyWithId("X", -7), "X-0007");
}

TEST_F(Localisation, TablesMustBeObjectsOfTexts) {
    // An array, a value that is not text and broken JSON all end in the same error type, so a
    // loader has one thing to catch.
    EXPECT_THROW(engine::Localization::LoadTableJson("English", "[1]", "en.json"), engine::LocalizationError);
    EXPECT_THROW(engine::Localization::LoadTableJson("English", R"({"a": 1})", "en.json"), engine::LocalizationError);
    EXPECT_THROW(engine::Localization::LoadTableJson("English", "{", "en.json"), engine::LocalizationError);
}
