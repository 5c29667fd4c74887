/*
 * Parses and converts short texts for the rest of the game. Integer lists and version comparison
 * both cut the text with Split and read each piece through ToInt, which adds an exception to
 * TryToInt, so all of them accept the same number syntax. Layers, colours, Shift_JIS and
 * compression are handed to the engine, with only the fallback or the order of steps decided here.
 */
#include "core/StringExtensions.h"

#include <charconv>
#include <regex>

#include "engine/base/Base64.h"
#include "engine/base/Deflate.h"
#include "engine/base/ShiftJis.h"
#include "engine/core/LayerMask.h"
#include "engine/render/RichText.h"

namespace popshop {

namespace {

// The pieces are views into the text, which must outlive them. Empty pieces are kept: "1,,2" gives
// three, and an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<int> StringExtensions::TryToInt(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // std::from_chars accepts a minus sign but not a plus, so the plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing characters: "12a" parses as 12 but stops before the "a".
    // Overflow arrives as an error code.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int StringExtensions::ToInt(std::string_view text) {
    if (auto value = TryToInt(text)) return *value;
    throw FormatError("\"" + std::string(text) + "\" is not a 32-bit decimal integer");
}

std::vector<int> StringExtensions::ToIntList(const std::optional<std::string>& text) {
    std::vector<int> values;
    if (!text) return values;
    // A present but empty text is one empty piece and therefore throws, unlike an absent one.
    for (auto part : Split(*text, ',')) values.push_back(ToInt(part));
    return values;
}

engine::Color StringExtensions::ToColor(std::string_view text) {
    engine::Color color;
    if (!engine::render::ParseHtmlColor(text, color)) return {1.f, 0.f, 1.f, 1.f};
    return color;
}

int StringExtensions::ToLayer(std::string_view name) { return engine::LayerMask::NameToLayer(name); }

int StringExtensions::ToLayerMask(std::string_view name) {
    // Through unsigned: bit 31 of a name that is no layer is the sign bit of the int.
    return static_cast<int>(1u << (static_cast<unsigned>(ToLayer(name)) & 31u));
}

int StringExtensions::ToLayerMask(const std::vector<std::string>& names) {
    unsigned mask = 0;
    // One unknown name adds bit 31 and leaves the bits of the other names intact.
    for (const auto& name : names) mask |= static_cast<unsigned>(ToLayerMask(name));
    return static_cast<int>(mask);
}

// "1.2.0" against "1.10.0" gives 2 - 10 = -8, where a text comparison would put "1.10.0" first.
// "1.2" against "1.2.0" gives -1, since the missing part is not read as zero.
int StringExtensions::CompareVersion(std::string_view a, std::string_view b) {
    // Identical texts return before any parsing, so they give 0 even when their parts are not
    // numbers.
    if (a == b) return 0;
    const auto partsA = Split(a, '.');
    const auto partsB = Split(b, '.');
    const size_t count = std::max(partsA.size(), partsB.size());
    for (size_t i = 0; i < count; ++i) {
        if (i >= partsA.size()) return -1;
        if (i >= partsB.size()) return 1;
        const int x = ToInt(partsA[i]), y = ToInt(partsB[i]);
        // Subtracted as unsigned because a signed difference of two extreme parts could overflow,
        // which is undefined.
        if (x != y) return static_cast<int>(static_cast<unsigned>(x) - static_cast<unsigned>(y));
    }
    return 0;
}

bool StringExtensions::IsVersion(std::string_view text) {
    // Static, so the pattern is compiled once, on the first call.
    static const std::regex kVersion("[0-9]+\\.[0-9]+\\.[0-9]+");
    return std::regex_search(text.begin(), text.end(), kVersion);
}

bool StringExtensions::CheckPictograph(std::string_view text) { return !engine::SurvivesShiftJis(text); }

std::string StringExtensions::Compression(std::string_view text) {
    return engine::Base64EncodeLines(engine::DeflateRaw(engine::AsBytes(text)));
}

std::string StringExtensions::DeCompression(std::string_view text) {
    // Exactly undoes Compression in reverse order: Base64 first, then inflate.
    return engine::AsText(engine::InflateRaw(engine::Base64Decode(text)));
}

}  // namespace popshop
