// Standard Base64 (RFC 4648 alphabet with '=' padding): one line, or lines of 76 characters
// joined by CRLF. Decoding skips whitespace and line breaks and accepts missing padding.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

namespace engine {

std::string Base64Encode(ByteView bytes);
// A CRLF after every 76 characters, none at the end.
std::string Base64EncodeLines(ByteView bytes);
// Throws DecodeError for a character outside the alphabet, misplaced padding or a lone last
// character.
Bytes Base64Decode(std::string_view text);

}  // namespace engine
