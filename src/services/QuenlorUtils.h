// Remote parameters as the game reads them, the remote text they come from, and the publisher's
// three links. The remote text ("extraData", kept in the encrypted preferences) is a JSON object
// of parameter key to value that the bridge delivers; it is parsed anew on every read.
#pragma once

#include <string>

#include "services/QuenlorOnlineParam.h"

namespace popshop {

class QuenlorUtils {
public:
    static constexpr const char* ExtraDataKey = "extraData";

    // The whole remote text; empty until the bridge first delivers one.
    static std::string extraData();
    static void SetExtraData(const std::string& text);

    // The parameter's text: the remote value (a string's content, a number's digits), else the
    // default. A text that holds the key but cannot be read gives the default and an error line.
    static std::string OnlineParametersStringByQuenlorSDK(const QuenlorOnlineParam& param);
    // The parameter as a whole number; a text that is none, or lies outside the parameter's range,
    // gives the default, with one line naming the key.
    static int OnlineParametersIntByQuenlorSDK(const QuenlorOnlineParam& param);
    // The same lookups on a given remote text (what the readers above do with extraData).
    static std::string QuenlorOnlineParameters(const std::string& text, const std::string& key,
                                               const std::string& defaultValue);
    static int IntParameter(const std::string& text, const QuenlorOnlineParam& param);

    // True when the text is exactly "on".
    static bool On(const QuenlorOnlineParam& param);
    static bool On(const std::string& text) { return text == "on"; }

    // The privacy page, the store's review page and the publisher's site, in the browser.
    static void OpenPrivacyURL();
    static void OpenReviewURL();
    static void OpenQuenlorURL();
    static constexpr const char* PackageIdentifier = "com.popshop.game";
};

}  // namespace popshop
