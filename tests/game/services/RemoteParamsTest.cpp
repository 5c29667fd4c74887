// Remote parameters: every one has its default until the bridge delivers a remote text; remote
// values are read as strings or numbers; a text that holds the key but cannot be read, a value
// that is no whole number and one outside the parameter's range all give the default with a
// line naming the key; switches are on only for the exact text "on".
#include <gtest/gtest.h>

#include "PublisherTestSupport.h"
#include "services/QuenlorUtils.h"
#include "services/StaticOnlineParams.h"

namespace popshop {
namespace {

using Params = StaticOnlineParams;

class RemoteParams : public testing::PublisherTest {};

TEST_F(RemoteParams, WithoutARemoteTextEveryParameterHasItsDefault) {
    EXPECT_EQ(QuenlorUtils::extraData(), "");
    struct Case {
        const QuenlorOnlineParam& param;
        int want;
    };
    for (auto [param, want] : {Case{Params::SwitchPage, 300}, {Params::SaleTime1, 12}, {Params::SaleTime2, 18},
                               {Params::SaleVideoTime, 120}, {Params::AutoCookTime, 3}, {Params::AutoCookLevel, 3},
                               {Params::Advrecovery, 7}, {Params::Intersitial_PatienceTime, 2147483647}}) {
        EXPECT_EQ(QuenlorUtils::OnlineParametersIntByQuenlorSDK(param), want) << param.Key;
    }
    EXPECT_FALSE(QuenlorUtils::On(Params::InterTip));
    EXPECT_FALSE(QuenlorUtils::On(Params::LOGSwitch));
    EXPECT_TRUE(QuenlorUtils::On(Params::NativeAdSwitch));
    EXPECT_EQ(Params::All().size(), 24u);
    EXPECT_EQ(Params::All().front()->Key, "ads_inter_limit");
    EXPECT_EQ(Params::All().back()->Key, "AutoCookLevel");
}

TEST_F(RemoteParams, RemoteValuesAreReadAsStringsOrNumbers) {
    for (const char* text : {R"({"SwitchPage":"60"})", R"({"SwitchPage":60})", R"({"a":1, "SwitchPage": " 60 "})"}) {
        QuenlorUtils::SetExtraData(text);
        engine::LogCapture log;
        EXPECT_EQ(QuenlorUtils::OnlineParametersIntByQuenlorSDK(Params::SwitchPage), 60) << text;
        EXPECT_EQ(QuenlorUtils::OnlineParametersIntByQuenlorSDK(Params::SaleTime1), 12) << "absent: " << text;
        EXPECT_TRUE(log.Entries().empty()) << text;
    }
    QuenlorUtils::SetExtraData(R"({"cross_video_url":"https://x.example/v","InterTip":"on"})");
    EXPECT_EQ(QuenlorUtils::OnlineParametersStringByQuenlorSDK(Params::cross_video_url), "https://x.example/v");
    EXPECT_TRUE(QuenlorUtils::On(Params::InterTip));
}

TEST_F(RemoteParams, UnreadableOrOutOfRangeValuesGiveTheDefaultWithOneLine) {
    struct Case {
        const char* text;
        const QuenlorOnlineParam& param;
        int want;
    };
    const Case cases[] = {
        {R"({"SwitchPage":"60")", Params::SwitchPage, 300},                         // cut off
        {R"({"note":"SaleTime1 moved"})", Params::SaleTime1, 12},                   // key only inside a value
        {R"({"SaleTime1":"abc"})", Params::SaleTime1, 12},                          // no number
        {R"({"SaleTime1":true})", Params::SaleTime1, 12},                           // neither string nor number
        {R"({"SwitchPage":0})", Params::SwitchPage, 300},                           // below the range
        {R"({"SaleVideoTime":"-5"})", Params::SaleVideoTime, 120},                  // below the range
        {R"({"AutoCookLevel":999999})", Params::AutoCookLevel, 3},                  // above the range
        {R"({"SaleTime2":"24"})", Params::SaleTime2, 18},                           // hours run to 23
        {R"({"AutoCookTime":"99999999999"})", Params::AutoCookTime, 3},             // beyond 32 bits
        {R"({"Advrecovery":"1.5"})", Params::Advrecovery, 7},                       // not whole
        {R"(["SwitchPage"])", Params::SwitchPage, 300},                             // no object
    };
    for (const auto& [text, param, want] : cases) {
        QuenlorUtils::SetExtraData(text);
        engine::LogCapture log;
        EXPECT_EQ(QuenlorUtils::OnlineParametersIntByQuenlorSDK(param), want) << text;
        ASSERT_EQ(log.Entries().size(), 1u) << text;
        EXPECT_NE(log.Entries()[0].message.find(param.Key), std::string::npos) << log.Entries()[0].message;
    }
    // The limits themselves are fine.
    QuenlorUtils::SetExtraData(R"({"SwitchPage":30,"SaleTime1":"0","SaleTime2":23,"AutoCookLevel":18})");
    EXPECT_EQ(QuenlorUtils::OnlineParametersIntByQuenlorSDK(Params::SwitchPage), 30);
    EXPECT_EQ(QuenlorUtils::OnlineParametersIntByQuenlorSDK(Params::SaleTime1), 0);
    EXPECT_EQ(QuenlorUtils::OnlineParametersIntByQuenlorSDK(Params::SaleTime2), 23);
    EXPECT_EQ(QuenlorUtils::OnlineParametersIntByQuenlorSDK(Params::AutoCookLevel), 18);
}

TEST_F(RemoteParams, SwitchesAreOnOnlyForTheExactText) {
    for (const char* text : {"on", "On", "ON", " on", "on ", "off", ""}) {
        QuenlorUtils::SetExtraData(std::string(R"({"InterTip":")") + text + "\"}");
        EXPECT_EQ(QuenlorUtils::On(Params::InterTip), std::string(text) == "on") << '"' << text << '"';
        EXPECT_EQ(QuenlorUtils::On(std::string(text)), std::string(text) == "on");
    }
}

TEST_F(RemoteParams, TheRemoteTextIsKeptEncrypted) {
    QuenlorUtils::SetExtraData(R"({"SwitchPage":"45"})");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("extraData"));
    EXPECT_TRUE(CryptoPrefs::HasKey("extraData"));
    EXPECT_EQ(QuenlorUtils::OnlineParametersIntByQuenlorSDK(Params::SwitchPage), 45);
}

}  // namespace
}  // namespace popshop
