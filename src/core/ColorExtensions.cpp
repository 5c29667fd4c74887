// Colour codes and the slice helper.
#include "core/ColorExtensions.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

namespace popshop {

namespace {

// A channel as a byte: clamped, scaled to 255, rounded half to even.
unsigned ToByte(float channel) {
    const float clamped = channel < 0.f ? 0.f : channel > 1.f ? 1.f : channel;
    // Rounds by the current floating-point mode, which is to nearest even by default.
    return static_cast<unsigned>(std::nearbyint(clamped * 255.f));
}

}  // namespace

std::string ColorExtensions::ToColorCode(Color c) {
    // Packs red into the high byte and blue into the low one: (1, 0.5, 0) gives FF8000.
    const unsigned rgb = ToByte(c.r) << 16 | ToByte(c.g) << 8 | ToByte(c.b);
    return fmt::format("#{:06X}", rgb);
}

ColorExtensions::Color ColorExtensions::FromColorCode(const std::string& code, float alpha) {
    const char* digits = code.c_str() + (!code.empty() && code[0] == '#' ? 1 : 0);
    // Parsing stops at the first character that is not a hex digit, and text without digits gives
    // 0, which is black. Short codes are not widened: "#fff" reads as 000FFF.
    const long v = std::strtol(digits, nullptr, 16);
    return Color(static_cast<float>((v >> 16) & 0xff) / 255.f, static_cast<float>((v >> 8) & 0xff) / 255.f,
                 static_cast<float>(v & 0xff) / 255.f, alpha);
}

std::string ColorExtensions::Slice(const std::string& text, int n) {
    const auto length = static_cast<int>(text.size());
    // Empty text is refused for both positions, since the length below would become -1 and wrap to
    // a huge size.
    if (length == 0 || n < 0 || n > 1)
        throw std::out_of_range("Slice: position " + std::to_string(n) + " is out of range for a text of " +
                                std::to_string(length) + " characters");
    return text.substr(static_cast<std::size_t>(n), static_cast<std::size_t>(length - 1));
}

}  // namespace popshop
