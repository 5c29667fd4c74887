// Helpers on strings: integer and integer-list parsing, colour and layer names, version texts and
// their comparison, the Shift_JIS pictograph check and compressed text (raw deflate in 76-column
// Base64).
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace popshop {

// A text that is not the decimal integer it should be.
struct FormatError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

class StringExtensions {
public:
    // Decimal integer with optional sign and surrounding blanks; FormatError otherwise (also
    // for a value outside 32 bits).
    static int ToInt(std::string_view text);
    // The same, none instead of the error.
    static std::optional<int> TryToInt(std::string_view text);
    // Comma-separated integers; an absent text gives an empty list, an empty piece is an error.
    static std::vector<int> ToIntList(const std::optional<std::string>& text);
    // "#rgb", "#rrggbb", "#rrggbbaa" or a colour name; magenta when the text is none of these.
    static engine::Color ToColor(std::string_view text);
    // The layer index of a layer name, -1 for a name that is no layer.
    static int ToLayer(std::string_view name);
    // 1 << (layer & 31): a name that is no layer (-1) therefore gives bit 31.
    static int ToLayerMask(std::string_view name);
    static int ToLayerMask(const std::vector<std::string>& names);
    // 0 for equal texts; else the first differing numeric part's difference, or -1 / +1 when one
    // runs out of parts first. FormatError for a part that is not an integer.
    static int CompareVersion(std::string_view a, std::string_view b);
    // Three dot-separated digit runs anywhere in the text.
    static bool IsVersion(std::string_view text);
    // True when the text holds characters Shift_JIS cannot represent (pictographs, emoji).
    static bool CheckPictograph(std::string_view text);
    // UTF-8 bytes, raw deflate, Base64 with CRLF after every 76 characters; and the reverse
    // (engine::DecodeError for text that is not such a stream).
    static std::string Compression(std::string_view text);
    static std::string DeCompression(std::string_view text);
};

}  // namespace popshop
