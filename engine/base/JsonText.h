// JSON string literals written by hand for large values saved often (the progress record's
// copies): byte for byte what nlohmann's dump writes, with only plain printable ASCII taking the
// fast path and every other text going through the library.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// What happens to bytes that are not valid UTF-8, as in the library's error handlers.
enum class InvalidUtf8 { Throw, Replace };

// True when every byte is printable ASCII (0x20 up to 0x7e).
bool IsPrintableAscii(std::string_view text);
// True when the bytes are well-formed UTF-8 (as the JSON library accepts it).
bool IsValidUtf8(std::string_view text);

// Appends `text` as a quoted JSON string, exactly as nlohmann::json's dump(indent, ' ', false,
// handler) writes it. InvalidUtf8::Throw throws the library's json::type_error for bad UTF-8.
void AppendJsonString(std::string& out, std::string_view text, InvalidUtf8 handling);

}  // namespace engine
