// Remote-parameter lookups on the stored remote text, and the publisher's links.
#include "services/QuenlorUtils.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/StringExtensions.h"
#include "engine/base/Log.h"
#include "engine/platform/HostServices.h"
#include "services/ConstStringKey.h"
#include "services/CryptoPrefs.h"
#include "services/LogTool.h"

namespace popshop {
namespace {

using nlohmann::json;

// The member's value as text; none when it is neither a string nor a number.
std::optional<std::string> MemberText(const json& object, const std::string& key) {
    const auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    // dump() writes the number as JSON text, so a remote 30 and a remote "30" both read as 30.
    // Booleans, null, arrays and objects fall through to no value.
    if (it->is_number()) return it->dump();
    return std::nullopt;
}

}  // namespace

std::string QuenlorUtils::extraData() { return CryptoPrefs::GetString(ExtraDataKey); }

// Overwrites the previous text as a whole; parameters missing from the new text go back to their
// defaults.
void QuenlorUtils::SetExtraData(const std::string& text) { CryptoPrefs::SetString(ExtraDataKey, text); }

std::string QuenlorUtils::QuenlorOnlineParameters(const std::string& text, const std::string& key,
                                                  const std::string& defaultValue) {
    // A cheap way out: a key that appears nowhere, as in an empty text, gives the default without
    // parsing or an error line. It is only a substring test, so key "ad" passes it on
    // {"adTime":5}; the member lookup below then finds nothing, and the default comes back with an
    // error line.
    if (text.find(key) == std::string::npos) return defaultValue;
    // With exceptions switched off, malformed text yields a discarded value, for which is_object()
    // is false, so it ends at the error line instead of throwing.
    const json object = json::parse(text, nullptr, false);
    if (object.is_object())
        if (auto value = MemberText(object, key)) return *value;
    LogTool::Error("在线参数解析出错 " + text + " _param.key=" + key);
    return defaultValue;
}

std::string QuenlorUtils::OnlineParametersStringByQuenlorSDK(const QuenlorOnlineParam& param) {
    return QuenlorOnlineParameters(extraData(), param.Key, param.DefaultValue);
}

int QuenlorUtils::IntParameter(const std::string& text, const QuenlorOnlineParam& param) {
    // A default that is not a whole number itself counts as 0.
    const int fallback = StringExtensions::TryToInt(param.DefaultValue).value_or(0);
    // The default text takes this same path when the key is absent, so it is parsed and
    // range-checked too.
    const std::optional<int> value = StringExtensions::TryToInt(QuenlorOnlineParameters(text, param.Key, param.DefaultValue));
    if (!value) {
        engine::Log::Warning(fmt::format("Quenlor: OnlineParametersInt TryParse error use default:{}, key : {}", fallback,
                                         param.Key));
        return fallback;
    }
    // Both ends belong to the range: with 1..10 and default 5, a remote 10 is kept and a remote 12
    // gives 5. The value is replaced by the default, not clamped to the nearer end.
    if (*value < param.minValue || *value > param.maxValue) {
        engine::Log::Warning(fmt::format("Quenlor: OnlineParametersInt {} is outside {}..{} use default:{}, key : {}",
                                         *value, param.minValue, param.maxValue, fallback, param.Key));
        return fallback;
    }
    return *value;
}

int QuenlorUtils::OnlineParametersIntByQuenlorSDK(const QuenlorOnlineParam& param) {
    return IntParameter(extraData(), param);
}

bool QuenlorUtils::On(const QuenlorOnlineParam& param) { return On(OnlineParametersStringByQuenlorSDK(param)); }

void QuenlorUtils::OpenPrivacyURL() { engine::Host().OpenUrl(ConstStringKey::QUENLOR_PRIVACY()); }

// The market scheme is handled by the store app on Android, which opens the page of the package
// named here.
void QuenlorUtils::OpenReviewURL() { engine::Host().OpenUrl(std::string("market://details?id=") + PackageIdentifier); }

void QuenlorUtils::OpenQuenlorURL() { engine::Host().OpenUrl(ConstStringKey::QUENLOR_SITE()); }

}  // namespace popshop
