// Ciphers and digests on OpenSSL EVP: AES-128-CBC with PKCS#7 padding (saves and worksheets),
// AES-256-CBC with zero padding (the encrypted preferences), MD5 as lowercase hex, and secure
// random bytes for initialisation vectors. Keys come from settings; nothing here logs them.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

namespace engine::crypto {

constexpr size_t AesBlockSize = 16;

// key 16 bytes, iv 16 bytes; std::invalid_argument for other sizes.
Bytes Aes128CbcEncrypt(ByteView key, ByteView iv, ByteView plain);
// The same ciphertext appended to `out`; `iv` must not point into `out`.
void Aes128CbcEncryptAppend(ByteView key, ByteView iv, ByteView plain, Bytes& out);
// DecodeError for a length that is not whole blocks or for bad padding (a wrong key mostly).
Bytes Aes128CbcDecrypt(ByteView key, ByteView iv, ByteView cipher);

// key 32 bytes, iv 16 bytes. The last block is filled with zero bytes; whole blocks get no extra
// block, and empty input stays empty.
Bytes Aes256CbcZeroPadEncrypt(ByteView key, ByteView iv, ByteView plain);
// Returns every decrypted byte, the zero fill included (callers cut it as their format says).
// DecodeError for a length that is not whole blocks.
Bytes Aes256CbcZeroPadDecrypt(ByteView key, ByteView iv, ByteView cipher);

// The 32 lowercase hexadecimal digits of the MD5 digest.
std::string Md5Hex(ByteView data);

// From the operating system's secure generator; std::runtime_error if it fails.
Bytes SecureRandomBytes(size_t count);

}  // namespace engine::crypto
