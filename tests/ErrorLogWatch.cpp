// A test passes only when nothing it did logged an unexpected error: while a test runs, every
// `[error]` line that reaches the log outside an engine::LogCapture fails that test (the line is
// still printed), unless the game writes it by design (tests/ErrorsByDesign.h). A test that
// provokes an error on purpose captures it and checks it:
//   engine::LogCapture log;
//   LoadBrokenFile();
//   EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unreadable"));
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "tests/ErrorsByDesign.h"

namespace {

void PrintAndWatch(engine::LogLevel level, std::string_view message) {
    std::fprintf(stderr, "[%s] %.*s\n", engine::LogLevelName(level), static_cast<int>(message.size()),
                 message.data());
    if (level == engine::LogLevel::Error && !popshop::testing::IsErrorByDesign(message))
        ADD_FAILURE() << "an error was logged outside an expected-log capture: " << message;
}

class ErrorLogWatch : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { previous_ = engine::Log::SetSink(PrintAndWatch); }
    void OnTestEnd(const ::testing::TestInfo&) override { engine::Log::SetSink(std::move(previous_)); }
    engine::Log::Sink previous_;
};

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ErrorLogWatch);
    return true;
}();

}  // namespace

TEST(ErrorLogWatch, AnUncapturedErrorFailsTheTestAndACapturedOneDoesNot) {
    EXPECT_NONFATAL_FAILURE(engine::Log::Error("probe: uncaptured"), "outside an expected-log capture: probe");
    engine::LogCapture log;
    engine::Log::Error("probe: expected");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "probe: expected"));
}
