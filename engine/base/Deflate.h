// Raw deflate streams (no zlib header or checksum) through zlib. Inflating stops with an error
// at an output cap, so a small hostile input cannot expand into gigabytes.
#pragma once

#include <cstddef>

#include "engine/base/Bytes.h"

namespace engine {

constexpr size_t DefaultInflateLimit = 64u << 20;

Bytes DeflateRaw(ByteView data);
// Reads one stream to its end. Throws DecodeError for damaged or truncated data and for output
// longer than maxOutput; bytes after the end of the stream are ignored.
Bytes InflateRaw(ByteView data, size_t maxOutput = DefaultInflateLimit);

}  // namespace engine
