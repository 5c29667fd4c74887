// The popshop program's command line, run as a separate process: good runs exit 0, bad
// arguments exit 2 with a message and the usage text, a run without --headless and without a
// display exits 1 after one line; headless runs open no sound device.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the built popshop binary through a shell and checks what a caller would see: the exit code,
// the printed text and the files left behind. RunPopshop turns an argument string and optional
// environment settings into an Outcome, whose exit code stays -1 if the pipe cannot be opened. The
// fixture makes a data directory for each test and removes it afterwards; DataDirArg passes it to
// the program, so that runs keep their data there.
struct Outcome {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// `environment` comes after the defaults, so it may replace them.
Outcome RunPopshop(const std::string& args, const std::string& environment = "") {
    // When a variable is assigned twice before a command, the shell keeps the later value, so
    // SDL_VIDEODRIVER=dummy in `environment` replaces offscreen. The redirection is needed because
    // popen reads standard output only.
    std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + environment + " '" +
                          std::string(POPSHOP_BINARY_DIR) + "/popshop' " + args + " 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    // The pipe is drained to its end before pclose waits, so a child with much to print cannot
    // block on a full pipe. Each append uses the count read, as the buffer is not null-terminated.
    std::array<char, 4096> buffer{};
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) outcome.output.append(buffer.data(), n);
    int status = pclose(pipe);
    // pclose returns a wait status, not an exit code. A run killed by a signal gives -1, or 128
    // plus the signal number when the shell reports it, so it cannot pass for the expected 0, 1 or
    // 2.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

class CommandLineTest : public ::testing::Test {
protected:
    CommandLineTest() {
        // The process id keeps test processes running side by side out of each other's directory.
        dataDir_ = fs::path(::testing::TempDir()) / ("popshop_cli_" + std::to_string(::getpid()));
        fs::create_directories(dataDir_);
    }
    ~CommandLineTest() override { fs::remove_all(dataDir_); }
    std::string DataDirArg() const { return "--data-dir '" + dataDir_.string() + "'"; }
    fs::path dataDir_;
};

TEST_F(CommandLineTest, GoodRunsExitZero) {
    // The list mixes "--name value" with "--name=value", includes a run of zero frames, and writes
    // the same moment twice: 12:00 at +09:00 is 03:00Z. The last entry is spelled as std::string
    // because the loop's list needs a single element type.
    for (std::string args : {"--headless --frames 120 " + DataDirArg(), "--frames=0 --headless " + DataDirArg(),
                             "--headless --frames 30 --language Japanese " + DataDirArg(),
                             "--headless --frames 30 --clock 2027-01-05T12:00:00+09:00 --seed 7 " + DataDirArg(),
                             "--headless --frames 1 --clock=2027-01-05T03:00:00Z " + DataDirArg(), std::string("--help")}) {
        Outcome run = RunPopshop(args);
        EXPECT_EQ(run.exitCode, 0) << args << "\n" << run.output;
    }
    EXPECT_NE(RunPopshop("--help").output.find("--frames N"), std::string::npos);
}

// Lets a test demand exactly one occurrence, or none. The search resumes one character after each
// hit, so overlapping matches count too: "aa" occurs twice in "aaa".
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST_F(CommandLineTest, WithoutADisplayItSaysSoInOneLineAndStops) {
    fs::path shot = dataDir_ / "unseen.png";
    // Drivers that take windows and show them nowhere, and an X11 display that is not there.
    for (std::string environment : {"", "SDL_VIDEODRIVER=dummy", "SDL_VIDEODRIVER=x11 DISPLAY= WAYLAND_DISPLAY="}) {
        // Without --headless the run needs a window. The empty environment keeps RunPopshop's
        // offscreen driver; the others replace it.
        Outcome run = RunPopshop("--frames 30 --screenshot '" + shot.string() + "' " + DataDirArg(), environment);
        EXPECT_EQ(run.exitCode, 1) << environment << "\n" << run.output;
        // The colon matters: the data directory's name also begins with "popshop", but has no
        // colon after it and so is not counted.
        EXPECT_EQ(Count(run.output, "popshop:"), 1) << environment << "\n" << run.output;
        EXPECT_NE(run.output.find("popshop: cannot open a window ("), std::string::npos) << environment << "\n" << run.output;
        EXPECT_NE(run.output.find("use --headless"), std::string::npos) << environment << "\n" << run.output;
        EXPECT_FALSE(fs::exists(shot)) << environment;
    }
}

TEST_F(CommandLineTest, HeadlessRunsOpenNoSoundDevice) {
    // The empty entry keeps the dummy driver; the other names a driver that cannot be opened, so
    // an attempt to use sound would fail.
    for (std::string environment : {"", "SDL_AUDIODRIVER=no_such_driver"}) {
        Outcome run = RunPopshop("--headless --frames 30 " + DataDirArg(), environment);
        EXPECT_EQ(run.exitCode, 0) << environment << "\n" << run.output;
        EXPECT_EQ(Count(run.output, "no sound device"), 0) << environment << "\n" << run.output;
    }
}

TEST_F(CommandLineTest, ScreenshotWritesAPortraitPngOfTheAskedFrame) {
    fs::path shot = dataDir_ / "shot.png";
    // No --frames is given, so the run has to end by itself after the screenshot; otherwise
    // RunPopshop would wait forever.
    Outcome run = RunPopshop("--headless --screenshot '" + shot.string() + "' --at-frame 10 " + DataDirArg());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The PNG header holds the size: width and height as big-endian words at bytes 16..23.
    std::ifstream in(shot, std::ios::binary);
    // 24 bytes cover the 8-byte signature, the first chunk's length and type (4 each), then width
    // and height (4 each).
    std::array<unsigned char, 24> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    // The stream also fails on a file shorter than 24 bytes, so the checks below never read a
    // partly filled header.
    ASSERT_TRUE(in) << "no PNG written";
    // Byte 0 of the signature is not a letter; the name stands in bytes 1 to 3.
    EXPECT_EQ(std::string(header.begin() + 1, header.begin() + 4), "PNG");
    // Joins four bytes, highest first: 0, 0, 2, 28 gives 2 × 256 + 28 = 540.
    auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    EXPECT_EQ(word(16), 540);
    EXPECT_EQ(word(20), 960);
}

TEST_F(CommandLineTest, ScreenshotOfAFrameNeverReachedFails) {
    fs::path shot = dataDir_ / "late.png";
    // The run ends after frame 3, so frame 5 never comes.
    Outcome run = RunPopshop("--headless --frames 3 --screenshot '" + shot.string() + "' --at-frame 5 " + DataDirArg());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("never reached"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(shot));
    // Here the arguments are well formed and the write fails, hence exit code 1 and not 2.
    run = RunPopshop("--headless --screenshot /nonexistent-folder/shot.png " + DataDirArg());
    EXPECT_EQ(run.exitCode, 1) << run.output;
}

TEST_F(CommandLineTest, BadArgumentsExitTwoWithAMessageAndTheUsage) {
    struct Case { std::string args; std::string message; };
    // Several values sit just past a limit: 4294967296 is 2^32, one more than 32 unsigned bits
    // hold, and frame 0 comes before the first. The 20-digit frame count overflows 64 bits, and 30
    // February and hour 25 do not exist.
    for (const auto& c : {Case{"--bogus", "unknown option --bogus"},
                          Case{"--frames", "--frames needs a value"},
                          Case{"--frames ten", "whole number"},
                          Case{"--frames -5", "whole number"},
                          Case{"--frames 99999999999999999999", "whole number"},
                          Case{"--headless=yes", "takes no value"},
                          Case{"--data-dir=", "non-empty"},
                          Case{"--headless --headless", "given twice"},
                          Case{"extra", "unexpected argument"},
                          Case{"--at-frame 3", "needs --screenshot"},
                          Case{"--screenshot a.png --at-frame 0", "counts frames from 1"},
                          Case{"--clock 2027-01-05", "--clock needs a local time and its offset"},
                          Case{"--clock 2027-01-05T12:00:00", "--clock needs a local time and its offset"},
                          Case{"--clock 2027-02-30T12:00:00+09:00", "--clock needs a local time and its offset"},
                          Case{"--clock 2027-01-05T25:00:00+09:00", "--clock needs a local time and its offset"},
                          Case{"--clock 2027-01-05T12:00:00+15:00", "--clock needs a local time and its offset"},
                          Case{"--seed -3", "whole number"},
                          Case{"--seed 4294967296", "--seed needs a number up to"}}) {
        Outcome run = RunPopshop(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find("usage: popshop"), std::string::npos) << c.args;
    }
}

TEST_F(CommandLineTest, MissingSettingsFileIsAClearFailure) {
    // A well-formed option naming a file that is not there counts as a failed run, so the code is
    // 1.
    Outcome run = RunPopshop("--headless --frames 1 --settings /nonexistent/popshop.json " + DataDirArg());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("popshop:"), std::string::npos) << run.output;
}

TEST_F(CommandLineTest, ALanguageWithoutTextsIsAClearFailure) {
    // Unlike the missing settings file, an unknown language counts as a bad argument and exits 2.
    Outcome run = RunPopshop("--headless --frames 1 --language Klingon " + DataDirArg());
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("no texts for the language \"Klingon\""), std::string::npos) << run.output;
    // The message lists the available languages; the test depends on these two standing next to
    // each other in this order.
    EXPECT_NE(run.output.find("English, Japanese"), std::string::npos) << run.output;
}

}  // namespace
