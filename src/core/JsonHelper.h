// Reads a worksheet's JSON array into typed rows. A row type provides
// `void from_json(const nlohmann::json&, Row&)`, usually built from ReadJsonField: keys the row
// lacks are ignored, missing keys keep the field's default, a value of the wrong type is an error.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace popshop {

struct WorksheetFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Sets `field` from row[key] when the key is present and not null.
template <class T>
void ReadJsonField(const nlohmann::json& row, const char* key, T& field) {
    auto found = row.find(key);
    if (found == row.end() || found->is_null()) return;
    try {
        field = found->get<T>();
    } catch (const nlohmann::json::exception&) {
        throw WorksheetFormatError(std::string("field \"") + key + "\" has a value of the wrong type (" +
                                   found->type_name() + ")");
    }
}

class JsonHelper {
public:
    template <class T>
    struct Wrapper {
        std::vector<T> array;
    };

    // Wraps the array as { "array": ... } and reads it; throws WorksheetFormatError for text that
    // is not a JSON array of objects.
    template <class T>
    static std::vector<T> JsonToArray(std::string_view text) {
        const nlohmann::json root = Parse(text);
        std::vector<T> rows;
        rows.reserve(root["array"].size());
        size_t index = 0;
        for (const auto& item : root["array"]) {
            if (!item.is_object()) throw WorksheetFormatError("row " + std::to_string(index) + " is not an object");
            T row{};
            try {
                from_json(item, row);
            } catch (const WorksheetFormatError& e) {
                throw WorksheetFormatError("row " + std::to_string(index) + ": " + e.what());
            }
            rows.push_back(std::move(row));
            ++index;
        }
        return rows;
    }

    // The wrapped object { "array": <text> } after checking that the array is one.
    static nlohmann::json Parse(std::string_view text);
};

}  // namespace popshop
