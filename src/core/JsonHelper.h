// Reads a worksheet's JSON array into typed rows. A row type provides
// `void from_json(const nlohmann::json&, Row&)`, usually built from ReadJsonField: keys the row
// lacks are ignored, missing keys keep the field's default, a value of the wrong type is an error.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace popshop {

struct WorksheetFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Whether a JSON number fits an integer field (a fraction is cut off, as the library does).
template <class T>
bool FitsIntegerField(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    if (value.is_number_integer()) {
        const std::int64_t number = value.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<T>)
            return number >= 0 && static_cast<std::uint64_t>(number) <= std::numeric_limits<T>::max();
        else
            return number >= std::numeric_limits<T>::min() && number <= std::numeric_limits<T>::max();
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // The bounds are powers of two, exact in a double: min() and max() + 1.
        return number > static_cast<double>(std::numeric_limits<T>::min()) - 1.0 &&
               number < static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    }
    return true;  // not a number: the library reports the wrong type
}

// Sets `field` from row[key] when the key is present and not null.
template <class T>
void ReadJsonField(const nlohmann::json& row, const char* key, T& field) {
    auto found = row.find(key);
    if (found == row.end() || found->is_null()) return;
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (!FitsIntegerField<T>(*found))
            throw WorksheetFormatError(std::string("field \"") + key + "\" holds " + found->dump() +
                                       ", beyond the range of its type");
    }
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
