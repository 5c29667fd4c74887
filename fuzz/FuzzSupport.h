// What the fuzz targets share: a log kept quiet (refused input is logged by design, and printing
// it would slow the run down) and the split of an input into a selector byte and the text after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/Log.h"

namespace fuzz {

inline void QuietLog() {
    static const bool quiet = [] {
        engine::Log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
}

// The first byte picks what the rest is fed to; false for an empty input.
inline bool Split(const uint8_t* data, size_t size, uint8_t& selector, std::string_view& text) {
    if (size == 0) return false;
    selector = data[0];
    text = std::string_view(reinterpret_cast<const char*>(data + 1), size - 1);
    return true;
}

}  // namespace fuzz
