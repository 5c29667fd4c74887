// UTF-16 unit counts over UTF-8.
#include "engine/base/Utf16Units.h"

namespace engine {

namespace {

// Bytes of the character starting at `at`, and its UTF-16 units.
struct Step {
    std::size_t bytes;
    int units;
};

// Requires `at` to be inside the text. The result is at least one byte, so the loops below always
// advance.
Step StepAt(std::string_view utf8, std::size_t at) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    std::size_t bytes = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A character cut off by the end of the text counts as a single stray byte.
    if (at + bytes > utf8.size()) bytes = 1;
    // Setting `bytes` to 1 at a bad continuation byte also ends the loop.
    for (std::size_t i = 1; i < bytes; ++i)
        if ((static_cast<unsigned char>(utf8[at + i]) & 0xC0) != 0x80) bytes = 1;
    return {bytes, bytes == 4 ? 2 : 1};
}

}  // namespace

int Utf16Length(std::string_view utf8) {
    int units = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const Step step = StepAt(utf8, at);
        at += step.bytes;
        units += step.units;
    }
    return units;
}

std::size_t Utf8BytesOfUtf16Units(std::string_view utf8, int units) {
    std::size_t at = 0;
    int taken = 0;
    while (at < utf8.size()) {
        const Step step = StepAt(utf8, at);
        // For "a" followed by a four-byte character, a limit of 2 stops at byte 1. A zero or
        // negative limit gives 0.
        if (taken + step.units > units) break;
        taken += step.units;
        at += step.bytes;
    }
    return at;
}

}  // namespace engine
