// Raw deflate on zlib (windowBits -15).
#include "engine/base/Deflate.h"

#include <zlib.h>

#include <climits>
#include <stdexcept>

namespace engine {

// Compresses and expands byte buffers as bare deflate data; both directions use windowBits -15, so
// InflateRaw can read what DeflateRaw writes. Compression sizes its buffer with deflateBound,
// finishes in one call and trims to the bytes written. Expansion cannot know its size beforehand,
// so it collects output in chunks up to a limit. Each frees the zlib state before it throws for a
// failed stream.
Bytes DeflateRaw(ByteView data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflate: zlib could not start");
    Bytes out(deflateBound(&stream, data.size()));
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("deflate: zlib could not finish");
    return out;
}

Bytes InflateRaw(ByteView data, size_t maxOutput) {
    if (data.size() > UINT_MAX) throw DecodeError("inflate: input too long");
    z_stream stream{};
    if (inflateInit2(&stream, -15) != Z_OK) throw std::runtime_error("inflate: zlib could not start");
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    Bytes out;
    uint8_t chunk[16384];
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        // Damaged data, or a stream needing a preset dictionary, leaves the loop here and reaches
        // the DecodeError after inflateEnd.
        if (result != Z_OK && result != Z_STREAM_END) break;
        const size_t produced = sizeof chunk - stream.avail_out;
        // Tested before the chunk is appended, so out never grows past maxOutput; output of
        // exactly that length is accepted.
        if (out.size() + produced > maxOutput) {
            inflateEnd(&stream);
            throw DecodeError("inflate: output longer than " + std::to_string(maxOutput) + " bytes");
        }
        out.insert(out.end(), chunk, chunk + produced);
        // No progress with input left means the stream ended early.
        if (result == Z_OK && produced == 0 && stream.avail_in == 0) {
            result = Z_BUF_ERROR;
            break;
        }
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END) throw DecodeError("inflate: damaged or truncated data");
    return out;
}

}  // namespace engine
