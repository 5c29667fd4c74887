// Reading the URL-scheme table.
#include "services/ui/StaticStringsURLScheme.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/Resources.h"

namespace popshop {
namespace {

// Anything but an array gives an empty list, and items that are not strings are skipped: ["a", 3,
// "b"] becomes a and b.
std::vector<std::string> Strings(const nlohmann::json& list) {
    std::vector<std::string> strings;
    if (list.is_array())
        for (const auto& item : list)
            if (item.is_string()) strings.push_back(item.get<std::string>());
    return strings;
}

}  // namespace

StaticStringsURLScheme StaticStringsURLScheme::Load() {
    StaticStringsURLScheme table;
    const auto text = engine::Resources::LoadText(ResourcePath);
    // The false turns parse exceptions off: malformed text gives a discarded value and a missing
    // resource gives null, so both fail the object test below.
    const nlohmann::json root = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!root.is_object()) {
        engine::Log::Warning(std::string("the URL-scheme table ") + ResourcePath + " is missing or no JSON object");
        return table;
    }
    // An absent key falls back to null, which Strings turns into an empty list.
    table.URLSchemeWhiteListBase = Strings(root.value("URLSchemeWhiteListBase", nlohmann::json()));
    table.MyURLSchemes = Strings(root.value("MyURLSchemes", nlohmann::json()));
    const nlohmann::json games = root.value("URLSchemesQuenlor", nlohmann::json());
    // An object lacking either key is still added, with an empty string in its place.
    if (games.is_array())
        for (const auto& game : games)
            if (game.is_object())
                table.URLSchemesQuenlor.push_back({game.value("UrlName", ""), game.value("URLScheme", "")});
    return table;
}

}  // namespace popshop
