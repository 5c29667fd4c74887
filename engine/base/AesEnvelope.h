// The sealed-text form of the save and the packed worksheets: Base64 of a fresh random 16-byte
// IV followed by the AES-128-CBC (PKCS#7) ciphertext of the text's bytes.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

namespace engine::crypto {

// key: 16 bytes. Each call draws a new IV, so sealing the same text twice gives two texts.
std::string SealText(ByteView key, std::string_view plain);
// DecodeError for text that is not Base64, is shorter than an IV and one block, or does not
// decrypt with the key.
std::string OpenText(ByteView key, std::string_view sealed);

}  // namespace engine::crypto
