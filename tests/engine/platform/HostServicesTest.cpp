// Host services: bad vibration requests are refused before any host sees them, the recording
// host keeps every request in order, the desktop host logs them, tells whether a network is
// reachable, opens only web links (the link as one argument) and copies shared pictures from the
// data folder into the pictures folder without overwriting; tests can swap the host.
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DesktopHostServices.h"
#include "engine/platform/HostServices.h"
#include "engine/platform/RecordingHostServices.h"
#include "engine/platform/PlatformTestSupport.h"

namespace {

using engine::DeviceOrientation;
using engine::HapticEffect;
using engine::HostCall;
using engine::HostServices;
using engine::RecordingHostServices;

// Requests go into a host and are checked where they come out: as HostCall values in the recording
// host, or as log lines, launcher calls, copied files and a message to a game object from the
// desktop host. The desktop host takes its launcher, clock, window flag and screen size through
// setters, and its network and pictures choices from scoped settings, so the tests start no
// browser and can predict file names. The process-wide host, by contrast, is shared state that a
// test has to put back.
constexpr int kDefault = HostServices::kDefaultAmplitude;

TEST(HostServices, RefusesVibrationsAPhoneWouldRefuse) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*call)(HostServices&);
    };
    // An amplitude of 0 is refused for a single pulse but allowed inside a pattern, where it goes
    // with a pause. Pattern amplitudes are either left out or as many as the timings. Repeat is an
    // index into the timings: with two entries 0 and 1 exist, so 2 is past the end, and -1 stands
    // for no repeat.
    const Case cases[] = {
        {"zero length", [](HostServices& h) { h.Vibrate(0); }},
        {"negative length", [](HostServices& h) { h.Vibrate(-20); }},
        {"amplitude 0 for a pulse", [](HostServices& h) { h.Vibrate(20, 0); }},
        {"amplitude above 255", [](HostServices& h) { h.Vibrate(20, 256); }},
        {"amplitude below -1", [](HostServices& h) { h.Vibrate(20, -2); }},
        {"empty pattern", [](HostServices& h) { h.VibratePattern({}); }},
        {"negative timing", [](HostServices& h) { h.VibratePattern({0, -5}); }},
        {"amplitudes do not match", [](HostServices& h) { h.VibratePattern({0, 50, 50}, {0, 255}); }},
        {"pattern amplitude above 255", [](HostServices& h) { h.VibratePattern({0, 50}, {0, 300}); }},
        {"repeat past the end", [](HostServices& h) { h.VibratePattern({0, 50}, {}, 2); }},
        {"repeat below -1", [](HostServices& h) { h.VibratePattern({0, 50}, {}, -2); }},
    };
    for (const auto& [name, call] : cases) {
        // A new host for each row, so an empty call list speaks for that request alone.
        RecordingHostServices host;
        EXPECT_THROW(call(host), std::invalid_argument) << name;
        EXPECT_TRUE(host.calls.empty()) << name;
    }
}

TEST(RecordingHostServices, RecordsEveryRequestInOrder) {
    RecordingHostServices host;
    host.Vibrate(20);
    host.Vibrate(50, 255);
    // Timings alternate between waiting and vibrating: wait 0, vibrate 100, wait 50, vibrate 100.
    // The amplitudes line up with them, 0 for each wait.
    host.VibratePattern({0, 100, 50, 100}, {0, 128, 0, 255}, 1);
    host.VibratePattern({0, 200});
    host.PlayHapticEffect(HapticEffect::DoubleClick);
    host.CancelVibration();
    host.ForceOrientation(DeviceOrientation::LandscapeLeft);
    host.ShowAlert("Disk full", "Free some space");
    host.OpenUrl("https://example.org/privacy");
    engine::ShareRequest share;
    share.firstNetwork = false;
    share.imagePath = "/d/shot.png";
    host.ShareImage(share);

    // Left-out arguments are recorded as their defaults: the first pulse carries the default
    // amplitude, and the second pattern has no amplitudes and a repeat of -1.
    const std::vector<HostCall> want = {
        HostCall::Pulse(20, kDefault),
        HostCall::Pulse(50, 255),
        HostCall::Pattern({0, 100, 50, 100}, {0, 128, 0, 255}, 1),
        HostCall::Pattern({0, 200}, {}, -1),
        HostCall::Effect(HapticEffect::DoubleClick),
        HostCall::Cancel(),
        HostCall::Orientation(DeviceOrientation::LandscapeLeft),
        HostCall::Alert("Disk full", "Free some space"),
        HostCall::Url("https://example.org/privacy"),
        HostCall::Share(share),
    };
    EXPECT_EQ(host.calls, want);
    EXPECT_EQ(host.Orientation(), DeviceOrientation::LandscapeLeft) << "the forced orientation is reported";
}

TEST(DesktopHostServices, LogsRequestsAndFollowsTheWindow) {
    engine::DesktopHostServices host;
    engine::LogCapture log;
    host.Vibrate(20);
    host.Vibrate(50, 128);
    host.VibratePattern({0, 100, 50, 100}, {0, 255, 0, 255}, -1);
    host.PlayHapticEffect(HapticEffect::Tick);
    host.CancelVibration();
    // These are fragments to find within a logged line, not whole lines, so the wording around
    // them may change.
    for (const char* line : {"vibrate 20 ms", "vibrate 50 ms at amplitude 128", "[0, 100, 50, 100]", "tick", "cancel"}) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, line)) << line;
    }

    EXPECT_EQ(host.Orientation(), DeviceOrientation::Portrait);
    // Orientation follows from the size: 1280 by 720 is wider than tall, hence landscape. Before a
    // size is set the host answers portrait.
    host.SetScreenSize(1280, 720);
    EXPECT_EQ(host.ScreenWidthPixels(), 1280.f);
    EXPECT_EQ(host.Orientation(), DeviceOrientation::LandscapeLeft);

    int64_t before = host.UptimeMilliseconds();
    EXPECT_GT(before, 0);
    // Equal is allowed because both readings may fall within the same millisecond.
    EXPECT_GE(host.UptimeMilliseconds(), before);
}

TEST(Host, TestsCanReplaceTheProcessWideHost) {
    auto fake = std::make_shared<RecordingHostServices>();
    // UseHost hands back the host it replaces. It is kept here and restored at the end, or later
    // tests in the process would talk to this fake.
    auto previous = engine::UseHost(fake);
    engine::Host().Vibrate(10);
    EXPECT_EQ(fake->calls, std::vector<HostCall>{HostCall::Pulse(10)});

    engine::UseHost(nullptr);
    EXPECT_NE(dynamic_cast<engine::DesktopHostServices*>(&engine::Host()), nullptr) << "null restores a desktop host";
    engine::UseHost(previous);
}

TEST(HostServices, WebLinksAreHttpAndHttpsOnly) {
    struct Case {
        const char* url;
        bool web;
    };
    // The scheme is matched without regard to case and must stand at the very start, with
    // something after the slashes. A leading dash is refused; a launched program could take such
    // text for an option.
    for (auto [url, web] : {Case{"https://example.org", true}, {"http://example.org/a?b=c", true},
                            {"HTTPS://EXAMPLE.ORG", true}, {"market://details?id=x", false},
                            {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"https://", false},
                            {"example.org", false}, {"", false}, {"-https://x", false}}) {
        EXPECT_EQ(engine::IsWebLink(url), web) << url;
    }
}

TEST(DesktopHostServices, NetworkFollowsTheSettingOrTheInterfaces) {
    engine::DesktopHostServices host;
    {
        // Each settings object has its own block, so it is gone before the next one is made.
        platform_test::ScopedSettings settings(R"({"host": {"network": "online"}})");
        EXPECT_TRUE(host.IsNetworkReachable());
    }
    {
        platform_test::ScopedSettings settings(R"({"host": {"network": "offline"}})");
        EXPECT_FALSE(host.IsNetworkReachable());
    }
    // An unknown word does not throw: the host warns, naming the key, and answers from the
    // machine's interfaces.
    platform_test::ScopedSettings settings(R"({"host": {"network": "sometimes"}})");
    engine::LogCapture log;
    (void)host.IsNetworkReachable();  // whatever this machine has
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "host.network"));
}

TEST(DesktopHostServices, OpensOnlyWebLinksWithTheLinkAsOneArgument) {
    engine::DesktopHostServices host;
    std::vector<std::vector<std::string>> started;
    // Takes the place of starting a program: it records the argument list and reports success.
    host.SetLauncher([&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    });
    engine::LogCapture log;
    // The space and the semicolon would split this link in a shell. As a single element of the
    // argument list it arrives whole.
    host.OpenUrl("https://example.org/a b;touch x");
    EXPECT_TRUE(started.empty()) << "no window: nothing opens";

    // A host has no window until told so, and without one even a good link starts nothing.
    host.SetHasWindow(true);
    host.OpenUrl("https://example.org/a b;touch x");
    host.OpenUrl("market://details?id=popshop");
    host.OpenUrl("file:///etc/passwd");
    // Of the three links only the web link is launched; the refused ones leave a warning with the
    // full link.
    EXPECT_EQ(started, (std::vector<std::vector<std::string>>{{"xdg-open", "https://example.org/a b;touch x"}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "market://details?id=popshop"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "file:///etc/passwd"));
}

TEST(DesktopHostServices, PicturesFolderComesFromTheSettingThenUserDirs) {
    platform_test::TempFolder config;
    // The comment and the desktop entry must be skipped, the quotes removed and $HOME replaced by
    // the home given in the sources, not the one of the user running the test.
    platform_test::WriteText(config / "user-dirs.dirs",
                             "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                             "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    using Sources = engine::PicturesFolderSources;
    // The fields are the setting, the config folder and the home folder. The setting wins although
    // the config file has an entry as well.
    EXPECT_EQ(engine::DesktopHostServices::PicturesFolder(Sources{"/srv/shots", config.path().string(), "/home/p"}),
              "/srv/shots");
    EXPECT_EQ(engine::DesktopHostServices::PicturesFolder(Sources{{}, config.path().string(), "/home/p"}),
              "/home/p/Bilder");
    // Without a readable config file the answer is Pictures under the home folder.
    EXPECT_EQ(engine::DesktopHostServices::PicturesFolder(Sources{{}, "/no/such/config", "/home/p"}), "/home/p/Pictures");
    platform_test::WriteText(config / "user-dirs.dirs", "XDG_PICTURES_DIR=\"relative/place\"\n");
    EXPECT_EQ(engine::DesktopHostServices::PicturesFolder(Sources{{}, config.path().string(), "/home/p"}),
              "/home/p/Pictures") << "a relative entry is ignored";
}

// A receiver of the share's answer, as the game's share manager has.
class ShareAnswers : public engine::Component {
public:
    std::vector<std::string> answers;

protected:
    void Awake() override {
        // The receiver is found by this text, so it must match the replyMethod in the share
        // request below.
        RegisterMessageReceiver("OnShareManagerResult", [this](const std::string& text) { answers.push_back(text); });
    }
};

TEST(DesktopHostServices, CopiesSharedPicturesFromTheDataFolderWithoutOverwriting) {
    platform_test::TempFolder data, pictures;
    // Marks which files may be shared: pictures under this folder are copied, and those from
    // elsewhere are refused.
    engine::DataFolder::Use(data.path());
    platform_test::ScopedSettings settings(R"({"host": {"picturesDir": ")" + pictures.path().string() + R"("}})");
    platform_test::WriteText(data / "ScreenShot.png", "picture bytes");
    platform_test::WriteText(pictures / "outside.png", "not ours");
    engine::TestRuntime runtime;
    auto& answers = engine::GameObject::Create("ShareManager").AddComponent<ShareAnswers>();
    engine::DesktopHostServices host;
    // A fixed clock makes the file name predictable and puts both shares of the same picture in
    // one second, so the second has to find a free name.
    host.SetLocalClock([] { return engine::DateTime(2024, 1, 2, 3, 4, 5); });

    auto share = [&](const std::filesystem::path& file) {
        engine::ShareRequest request;
        request.imagePath = file.string();
        request.replyObject = "ShareManager";
        request.replyMethod = "OnShareManagerResult";
        host.ShareImage(request);
    };
    engine::LogCapture log;
    share(data / "ScreenShot.png");
    share(data / "ScreenShot.png");
    share(pictures / "outside.png");
    // As text this path begins with the data folder, but resolved it ends up beside it. A bare
    // prefix comparison would let it through.
    share(data / ".." / data.path().filename() / ".." / "etc");
    share(data / "missing.png");
    // The answers are read only after a frame, so the host may queue its messages instead of
    // sending them from within ShareImage.
    runtime.StepFrame();

    // "0" means copied and "1" not copied. A refused path and a missing file get the same answer,
    // and every request is answered once, in order.
    EXPECT_EQ(answers.answers, (std::vector<std::string>{"0", "0", "1", "1", "1"}));
    // The "-2" name comes first because a hyphen sorts before a dot.
    EXPECT_EQ(pictures.FileNames(),
              (std::vector<std::string>{"outside.png", "popshop-20240102-030405-2.png", "popshop-20240102-030405.png"}));
    EXPECT_EQ(platform_test::ReadText(pictures / "popshop-20240102-030405.png"), "picture bytes");
    EXPECT_EQ(platform_test::ReadText(pictures / "outside.png"), "not ours");
}

}  // namespace
