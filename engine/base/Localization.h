// Localisation lookup: term key ("Item/ProductName0007") to the text in the current language.
// Tables are JSON objects of term → text, one per language, usually one file per language named
// after it ("English.json"). The language can be switched at any time; the next lookup uses it.
// A term without a translation gives an empty text and a warning naming the term.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LocalizationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Localization {
public:
    static inline const std::string kDefaultLanguage = "English";

    // Replaces one language's table.
    static void SetTable(const std::string& language, std::map<std::string, std::string, std::less<>> table);
    // Reads a JSON object of term → text; throws LocalizationError naming `source` for text that
    // is not such an object.
    static void LoadTableJson(const std::string& language, std::string_view json, const std::string& source);
    // Loads every "<Language>.json" of a folder; returns the languages loaded.
    static std::vector<std::string> LoadTablesFromFolder(const std::filesystem::path& folder);

    static void SetCurrentLanguage(const std::string& language);
    static const std::string& CurrentLanguage();
    static std::vector<std::string> Languages();

    // The term's text in the current language; empty (with a warning) when it has none.
    static std::string GetTranslation(std::string_view term);
    static bool HasTranslation(std::string_view term);

    // Drops all tables and returns to the default language (tests).
    static void Reset();
};

}  // namespace engine
