/*
 * Parses worksheet text by wrapping it as the single member of an object; bad syntax and a wrong
 * shape both surface as WorksheetFormatError.
 */
#include "core/JsonHelper.h"

namespace popshop {

nlohmann::json JsonHelper::Parse(std::string_view text) {
    const std::string wrapped = "{ \"array\": " + std::string(text) + "}";
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(wrapped);
    } catch (const nlohmann::json::exception& e) {  // bad syntax, or a number too large to hold
        throw WorksheetFormatError(std::string("not valid JSON: ") + e.what());
    }
    // The size check rejects text that closes the array and adds another member.
    if (!root.is_object() || root.size() != 1 || !root["array"].is_array())
        throw WorksheetFormatError("the worksheet must be one JSON array of rows");
    return root;
}

}  // namespace popshop
