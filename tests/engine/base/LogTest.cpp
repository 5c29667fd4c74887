/*
 * Checks the static logger by holding a LogCapture and reading back the entries it collected. The
 * sink and the on/off switch are shared by the whole process, so a test that switches logging off
 * turns it on again before logging the message it expects to see.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

TEST(Log, CaptureSeesEachLevelWithItsText) {
    LogCapture capture;
    Log::Info("shop opened");
    Log::Warning("tank nearly full");
    Log::Error("save failed");
    auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].level, LogLevel::Info);
    EXPECT_EQ(entries[1].level, LogLevel::Warning);
    EXPECT_EQ(entries[2].level, LogLevel::Error);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "save failed"));
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "save failed"));
}

TEST(Log, SwitchedOffDropsEveryLevel) {
    LogCapture capture;
    Log::SetEnabled(false);
    Log::Info("a");
    Log::Error("b");
    Log::SetEnabled(true);
    Log::Info("c");
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].message, "c");
}

TEST(Log, CaptureRestoresPreviousSinkAndSwitch) {
    LogCapture outer;
    // Creating the inner capture turns logging on despite this, and its destruction brings back
    // both the outer sink and the off state.
    Log::SetEnabled(false);
    {
        LogCapture inner;
        EXPECT_TRUE(Log::IsEnabled());
        Log::Info("inner only");
        EXPECT_TRUE(inner.Contains("inner only"));
    }
    EXPECT_FALSE(Log::IsEnabled());
    Log::SetEnabled(true);
    Log::Info("outer again");
    EXPECT_FALSE(outer.Contains("inner only"));
    EXPECT_TRUE(outer.Contains("outer again"));
}

// The message is plain text and never a format string, so percent signs and braces come through
// unchanged.
TEST(Log, MessagesWithFormatCharactersArePrintedAsIs) {
    LogCapture capture;
    Log::Info("100% %s %n {0}");
    EXPECT_EQ(capture.Entries().at(0).message, "100% %s %n {0}");
}
