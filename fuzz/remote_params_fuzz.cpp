// libFuzzer target for the remote-parameter reader: the input is the remote text. Every whole
// number read must be the parameter's default or a value inside its range, a text without the key
// must give the default, and nothing may throw.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/StringExtensions.h"
#include "engine/base/Log.h"
#include "services/QLADEvent.h"
#include "services/QuenlorUtils.h"
#include "services/StaticOnlineParams.h"

namespace {

void Check(const std::string& text, const popshop::QuenlorOnlineParam& param) {
    const std::string value = popshop::QuenlorUtils::QuenlorOnlineParameters(text, param.Key, param.DefaultValue);
    if (text.find(param.Key) == std::string::npos && value != param.DefaultValue) __builtin_trap();
    const int number = popshop::QuenlorUtils::IntParameter(text, param);
    const int fallback = popshop::StringExtensions::TryToInt(param.DefaultValue).value_or(0);
    if (number != fallback && (number < param.minValue || number > param.maxValue)) __builtin_trap();
    if (number != fallback && popshop::StringExtensions::TryToInt(value) != number) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const popshop::QuenlorOnlineParam* param : popshop::StaticOnlineParams::All()) Check(text, *param);
    Check(text, popshop::QLADEvent::InterAndVideo24);
    Check(text, popshop::QLADEvent::Video24);
    return 0;
}
