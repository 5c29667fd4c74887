/*
 * Holds one term-to-text table per language in a single process-wide State and answers lookups
 * against whichever language is current. Folder loading feeds each file's text to the JSON loader,
 * which checks it and hands a finished table to SetTable, so that is where tables enter the state.
 * Lookups read the current language name afresh, so a switch needs no reload. The current language
 * need not have a table: lookups then find nothing.
 */
#include "engine/base/Localization.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace engine {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct State {
    std::map<std::string, Table> tables;
    std::string current = Localization::kDefaultLanguage;
};

State& Tables() {
    static State state;
    return state;
}

}  // namespace

void Localization::SetTable(const std::string& language, Table table) { Tables().tables[language] = std::move(table); }

// The new table is built aside and installed only after every entry has passed, so a throw leaves
// the language's previous table as it was. An empty object is accepted and gives a language with
// no terms.
void Localization::LoadTableJson(const std::string& language, std::string_view json, const std::string& source) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& e) {
        throw LocalizationError(source + ": not valid JSON (" + e.what() + ")");
    }
    if (!root.is_object()) throw LocalizationError(source + ": the table must be a JSON object of term to text");
    Table table;
    for (auto& [term, text] : root.items()) {
        if (!text.is_string()) throw LocalizationError(source + ": the text of \"" + term + "\" is not a string");
        table.emplace(term, text.get<std::string>());
    }
    SetTable(language, std::move(table));
}

std::vector<std::string> Localization::LoadTablesFromFolder(const std::filesystem::path& folder) {
    std::vector<std::string> loaded;
    std::error_code error;
    // If the folder cannot be opened, the iterator starts at its end, the loop is skipped and the
    // warning below is logged. A malformed file throws out of the loop instead, with the tables
    // loaded before it still installed.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The file name without its extension becomes the language key, so "English.json" fills
        // "English".
        const std::string language = entry.path().stem().string();
        LoadTableJson(language, text.str(), entry.path().string());
        loaded.push_back(language);
    }
    if (error) Log::Warning("Localisation folder " + folder.string() + " could not be read: " + error.message());
    return loaded;
}

void Localization::SetCurrentLanguage(const std::string& language) { Tables().current = language; }

// The reference is to the live state, so it shows a later SetCurrentLanguage or Reset; copy it to
// remember the old language.
const std::string& Localization::CurrentLanguage() { return Tables().current; }

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> names;
    for (const auto& [name, table] : Tables().tables) names.push_back(name);
    return names;
}

std::string Localization::GetTranslation(std::string_view term) {
    auto& state = Tables();
    auto table = state.tables.find(state.current);
    if (table != state.tables.end()) {
        // The table's transparent comparator lets the string_view be looked up without building a
        // std::string.
        auto found = table->second.find(term);
        if (found != table->second.end()) return found->second;
    }
    Log::Warning("Localisation: no " + state.current + " text for term \"" + std::string(term) + "\"");
    return {};
}

// Same lookup as GetTranslation but without the warning, for asking about terms that may be
// absent.
bool Localization::HasTranslation(std::string_view term) {
    auto& state = Tables();
    auto table = state.tables.find(state.current);
    return table != state.tables.end() && table->second.find(term) != table->second.end();
}

void Localization::Reset() {
    Tables().tables.clear();
    Tables().current = kDefaultLanguage;
}

}  // namespace engine
