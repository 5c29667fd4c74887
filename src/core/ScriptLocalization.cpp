#include "core/ScriptLocalization.h"

#include <cstdio>

#include "engine/base/Localization.h"

namespace popshop {

std::string TermKeyWithId(std::string_view prefix, int id) {
    // "{0:0000}": the minus sign goes before the padded digits.
    char digits[16];
    const long long value = id;
    std::snprintf(digits, sizeof digits, "%s%04lld", value < 0 ? "-" : "", value < 0 ? -value : value);
    return std::string(prefix) + digits;
}

std::string Translate(std::string_view term) { return engine::Localization::GetTranslation(term); }

}  // namespace popshop
