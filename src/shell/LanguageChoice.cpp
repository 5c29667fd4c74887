// The starting language from the command line or the system locale.
#include "shell/LanguageChoice.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/base/Localization.h"

namespace popshop {
namespace {

// Matches names exactly, case included. An explicit request is either honoured or refused with an
// exception, and the locale counts only when nothing was asked.
bool Has(const std::vector<std::string>& languages, const std::string& language) {
    return std::find(languages.begin(), languages.end(), language) != languages.end();
}

}  // namespace

std::string ChooseLanguage(const std::optional<std::string>& asked, const std::string& locale,
                           const std::vector<std::string>& languages) {
    if (asked) {
        if (Has(languages, *asked)) return *asked;
        std::string known;
        for (const auto& language : languages) known += (known.empty() ? "" : ", ") + language;
        throw std::invalid_argument("no texts for the language \"" + *asked + "\" (there are: " + known + ")");
    }
    // A prefix test: "ja" and "ja_JP.UTF-8" match at position 0, "en_US" does not. Without a
    // Japanese table the default language is returned.
    if (locale.rfind("ja", 0) == 0 && Has(languages, "Japanese")) return "Japanese";
    return engine::Localization::kDefaultLanguage;
}

std::string SystemLocale() {
    // The first variable that is set and not empty wins, so LC_ALL overrides LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

}  // namespace popshop
