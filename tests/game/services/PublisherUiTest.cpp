// The publisher's UI pieces: the one pop-up (a second Show reuses it, OK runs the latest callback,
// close runs none), the kit's buttons and the more-games badge, the platform hiders, the FPS
// counter, the properties file and the URL-scheme table.
#include <gtest/gtest.h>

#include "PublisherTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/NativeAd.h"
#include "services/QuenlorSDKAdapter.h"
#include "services/QuenlorUtils.h"
#include "services/ui/FollowUsView.h"
#include "services/ui/MoreGameManager.h"
#include "services/ui/PropertyOper.h"
#include "services/ui/QLButtons.h"
#include "services/ui/QLFpsManager.h"
#include "services/ui/QLHide.h"
#include "services/ui/StaticStringsURLScheme.h"

namespace popshop {
namespace {

using engine::HostCall;

class PublisherUi : public testing::PublisherRunTest {};

TEST_F(PublisherUi, ASecondPopUpReusesTheFirstAndOkRunsTheLatestCallback) {
    std::vector<std::string> ran;
    // Both calls come before the first frame and differ in every argument, so each check below can
    // tell the second call's settings from the first's. Nothing of the first may remain, its
    // callback included.
    PopupView::Show([&] { ran.push_back("first"); }, true, "one", true);
    PopupView::Show([&] { ran.push_back("second"); }, false, "two", false);
    runtime->StepFrame();
    EXPECT_EQ(engine::Object::FindObjectsOfType<PopupView>().size(), 1u);
    PopupView* popup = PopupView::Current();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->descriptionText->text(), "two");
    EXPECT_FALSE(popup->closeButton->activeSelf());
    EXPECT_FALSE(popup->yesBtn01->activeSelf());
    EXPECT_TRUE(popup->yesBtn02->activeSelf());
    EXPECT_TRUE(popup->cancelBtn02->activeSelf());
    popup->OnOK();
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    runtime->StepFrame();
    EXPECT_EQ(engine::Object::FindObjectsOfType<PopupView>(true).size(), 0u);
}

TEST_F(PublisherUi, ClosingThePopUpRunsNoCallback) {
    int ran = 0;
    PopupView::Show([&] { ++ran; }, true, "text", true);
    runtime->StepFrame();
    PopupView::Current()->OnClose();
    runtime->StepFrame();
    EXPECT_EQ(ran, 0);
    // The callback is a static member and would outlive the pop-up, so closing has to clear it;
    // otherwise whatever it captured would be kept as well.
    EXPECT_EQ(PopupView::s_callback, nullptr) << "dropped with the pop-up";

    // An OK whose callback opens the next pop-up leaves that one, with its own callback.
    PopupView::Show([&] { PopupView::Show([&] { ran += 10; }, false, "next", true); }, false, "first", true);
    runtime->StepFrame();
    // The callback opens the next pop-up while OnOK of the first is still running. The first may
    // then clear neither the new pop-up nor its callback, which the frame and the second OnOK
    // check: ran goes from 0 to 10.
    PopupView::Current()->OnOK();
    runtime->StepFrame();
    ASSERT_NE(PopupView::Current(), nullptr);
    EXPECT_EQ(PopupView::Current()->descriptionText->text(), "next");
    PopupView::Current()->OnOK();
    EXPECT_EQ(ran, 10);
}

TEST_F(PublisherUi, KitButtonsBindTheirClick) {
    auto& object = engine::GameObject::Create("Privacy");
    // The object already has a Button with a listener. The kit component takes over that button
    // rather than adding its own, so pressing the old reference runs the new click and only that
    // one.
    auto& existing = object.AddComponent<engine::ui::Button>();
    int stale = 0;
    existing.onClick.AddListener([&] { ++stale; });
    object.AddComponent<Quenlor::PrivacyPolicyButton>();
    existing.Press();
    EXPECT_EQ(stale, 0) << "the button's earlier listeners are dropped";
    EXPECT_EQ(host->calls, std::vector<HostCall>{HostCall::Url("https://example.invalid/popshop/privacy")});

    // This object has no Button beforehand, yet the component's button can be pressed as soon as
    // it has been added.
    engine::GameObject::Create("Feedback").AddComponent<Quenlor::FeedbackButton>().button->Press();
    EXPECT_EQ(host->calls.back(), HostCall::Url("market://details?id=com.popshop.game"));

    engine::GameObject::Create("Follow").AddComponent<Quenlor::FollowUsButton>().button->Press();
    runtime->StepFrame();
    auto* follow = engine::Object::FindObjectOfType<FollowUsView>();
    ASSERT_NE(follow, nullptr);
    follow->OpenQuenlorURL();
    EXPECT_EQ(host->calls.back(), HostCall::Url("https://example.invalid/popshop"));
    // OnOK closes the view, and after the next frame it can no longer be found.
    follow->OnOK();
    runtime->StepFrame();
    EXPECT_EQ(engine::Object::FindObjectOfType<FollowUsView>(), nullptr);
}

TEST_F(PublisherUi, TheBannerButtonTogglesItsLabel) {
    auto& object = engine::GameObject::Create("BannerButton");
    auto& label = engine::GameObject::Create("Label", &object.transform()).AddComponent<engine::ui::Text>();
    // The object is inactive while the component is added and its label assigned, so the
    // component's start on activation already finds the label and can write "Banner" into it.
    // Several tests below build their objects the same way.
    object.SetActive(false);
    auto& button = object.AddComponent<Quenlor::BannerButton>();
    button.text = label;
    object.SetActive(true);
    EXPECT_EQ(label.text(), "Banner");
    button.button->Press();
    // The label names what the next press will do: while the banner shows, it offers to hide it.
    EXPECT_EQ(label.text(), "HideBanner");
    EXPECT_TRUE(button.show);
    button.button->Press();
    EXPECT_EQ(label.text(), "Banner");
    EXPECT_FALSE(button.show);
}

TEST_F(PublisherUi, TheMoreGamesBadgeShowsUntilTheNewRemoteValueWasSeen) {
    // The remote value is 2 and the preference store starts empty, so the value counts as new and
    // the badge shows.
    QuenlorUtils::SetExtraData(R"({"getmoregames":"2"})");
    auto& object = engine::GameObject::Create("MoreGames");
    auto& badge = engine::GameObject::Create("Red", &object.transform());
    object.SetActive(false);
    object.AddComponent<Quenlor::MoreGameButton>().red = badge;
    object.SetActive(true);
    EXPECT_TRUE(badge.activeSelf());
    object.GetComponent<Quenlor::MoreGameButton>()->button->Press();
    EXPECT_FALSE(badge.activeSelf());
    // The press stores the remote value as seen, and that is what takes the badge away; a later,
    // different value would not match the stored 2.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MoreGameManager::SeenKey), 2);
    EXPECT_EQ(host->calls.back(), HostCall::Url("https://example.invalid/popshop/games"));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(MoreGameManager::SeenKey));
}

TEST_F(PublisherUi, PlatformHidersAndTheSecondInterstitialTestButtonStepAside) {
    auto& hidden = engine::GameObject::Create("AndroidOnlyHidden");
    hidden.AddComponent<AndroidHide>();
    // The hider switches its object off as soon as it is added, without a frame having to run.
    EXPECT_FALSE(hidden.activeSelf());
    auto& kept = engine::GameObject::Create("Kept");
    kept.AddComponent<AndroidCNHide>();
    kept.AddComponent<QLHide>().androidOSHide = true;
    EXPECT_TRUE(kept.activeSelf());

    auto& second = engine::GameObject::Create("Inter2");
    second.SetActive(false);
    // The number is set while the object is inactive, so the button knows it is the second one
    // when it is activated, and it switches its object off again at once.
    second.AddComponent<Quenlor::InterVideoButton>().iVNumber = Quenlor::IVNumber::Inter2;
    second.SetActive(true);
    EXPECT_FALSE(second.activeSelf());
}

TEST_F(PublisherUi, AnImpressionIsReportedEachTimeItsObjectShows) {
    // The base fixture has reset the adapter, so it is started here before the impressions report
    // through it.
    QuenlorSDKAdapter::Instance().Init();
    auto& object = engine::GameObject::Create("Offer");
    object.SetActive(false);
    auto& impression = object.AddComponent<Impression>();
    impression.sort = "Shop";
    impression.position = "Recipe";
    object.SetActive(true);
    object.SetActive(false);
    // Two activations with a hide between them give two events: the report belongs to each showing
    // and not to the object's creation.
    object.SetActive(true);
    const auto events = bridge->CallsOf("quenlorEventLog");
    ASSERT_EQ(events.size(), 2u);
    // The arguments are the sort, the fixed word "Impression", the position and an empty last one.
    EXPECT_EQ(events[0].args, (nlohmann::json{"Shop", "Impression", "Recipe", ""}));
}

TEST_F(PublisherUi, TheFpsCounterMeasuresOverTwoSeconds) {
    auto& fps = QLFpsManager::Instance();
    // 30 frames of 0.05 s make 1.5 s, less than the two-second window, so no rate is known yet.
    // The next 20 bring it to 2.5 s, and 1 / 0.05 gives 20 frames a second; the tolerance allows
    // for the frame at which the window closes.
    runtime->StepFrames(30, 0.05f);
    EXPECT_EQ(fps.m_FPS, 0.f);
    runtime->StepFrames(20, 0.05f);
    EXPECT_NEAR(fps.m_FPS, 20.f, 0.5f);
}

TEST_F(PublisherUi, PropertyLinesSplitAtTheFirstSeparatorOrBlank) {
    struct Case {
        const char* line;
        const char* key;
        const char* value;
    };
    // Whichever of blank, = or : comes first ends the key: "a b=c" splits at the blank and keeps
    // "b=c" as its value. Blanks around a separator are dropped, a blank after a backslash stays
    // in the key, a comment line is all key, and a line that starts with blanks has an empty key.
    for (auto [line, key, value] : {Case{"a b=c", "a", "b=c"}, {"a = b", "a", "b"}, {"a=b", "a", "b"},
                                    {"a:b c", "a", "b c"}, {R"(a\ b=c)", R"(a\ b)", "c"}, {"# note", "# note", ""},
                                    {"key", "key", ""}, {"  x", "", "x"}}) {
        const auto entry = PropertyOper::ParseLine(line);
        EXPECT_EQ(entry.key, key) << line;
        EXPECT_EQ(entry.value, value) << line;
    }
}

TEST_F(PublisherUi, PropertyFilesKeepTheirOrderAndSaveAtomically) {
    platform_test::TempFolder folder;
    // The two blank lines become the keys "#" and "##", since keys must differ for both to be
    // kept. The second name replaces the first and moves to the end, which is why level stands
    // before name.
    platform_test::WriteText(folder / "game.properties", "# top\n\n\nname=pop\nlevel = 3\nname=shop\n");
    PropertyOper properties(folder / "game.properties");
    EXPECT_EQ(properties.Keys(), (std::vector<std::string>{"# top", "#", "##", "level", "name"}));
    EXPECT_EQ(properties.Get("name"), "shop");
    properties.Add("level", "4");
    // Adding a key that exists replaces its value and moves it to the end, and the saved file
    // follows that order.
    EXPECT_EQ(properties.Keys().back(), "level");
    ASSERT_TRUE(properties.Save());
    EXPECT_EQ(platform_test::ReadText(folder / "game.properties"), "# top\n#\n##\nname=shop\nlevel=4\n");

    // The fault strikes at the rename, after the new content has been written elsewhere. Until
    // that step succeeds the old file is untouched, so it must still hold level=4 and not 5.
    platform_test::ScopedFileFault fault({engine::FileStep::Rename, EIO});
    properties.Add("level", "5");
    EXPECT_FALSE(properties.Save());
    EXPECT_EQ(platform_test::ReadText(folder / "game.properties"), "# top\n#\n##\nname=shop\nlevel=4\n")
        << "a failed save leaves the old file";
}

TEST_F(PublisherUi, TheUrlSchemeTableLoadsFromItsResource) {
    const auto table = StaticStringsURLScheme::Load();
    EXPECT_FALSE(table.URLSchemeWhiteListBase.empty());
    EXPECT_EQ(table.MyURLSchemes, std::vector<std::string>{"popshop"});
    // An empty list stops the test here, before the first element is read.
    ASSERT_FALSE(table.URLSchemesQuenlor.empty());
    EXPECT_EQ(table.URLSchemesQuenlor[0].URLScheme, "popshop://");
}

}  // namespace
}  // namespace popshop
