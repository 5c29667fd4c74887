// CRC-32 through zlib.
#include "engine/anim/AnimatorHash.h"

#include <cstdint>
#include <cstring>

#include <zlib.h>

namespace engine {

// Takes the CRC-32 of the name's bytes and copies its bits unchanged into an int, so large values
// come out negative.
int AnimatorStringToHash(std::string_view name) {
    auto crc = static_cast<std::uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(name.data()), static_cast<uInt>(name.size())));
    int hash;
    std::memcpy(&hash, &crc, sizeof hash);
    return hash;
}

}  // namespace engine
