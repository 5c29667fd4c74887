// Sealed texts: IV and ciphertext side by side in one Base64 text.
#include "engine/base/AesEnvelope.h"

#include "engine/base/Base64.h"
#include "engine/base/Crypto.h"

namespace engine::crypto {

std::string SealText(ByteView key, std::string_view plain) {
    // The ciphertext goes straight after the IV: a saved record is encrypted on every change.
    const Bytes iv = SecureRandomBytes(AesBlockSize);
    Bytes sealed;
    sealed.reserve(iv.size() + plain.size() + AesBlockSize);
    sealed.assign(iv.begin(), iv.end());
    Aes128CbcEncryptAppend(key, iv, AsBytes(plain), sealed);
    return Base64Encode(sealed);
}

std::string OpenText(ByteView key, std::string_view sealed) {
    const Bytes bytes = Base64Decode(sealed);
    if (bytes.size() < 2 * AesBlockSize) throw DecodeError("sealed text too short");
    const ByteView all(bytes);
    return AsText(Aes128CbcDecrypt(key, all.first(AesBlockSize), all.subspan(AesBlockSize)));
}

}  // namespace engine::crypto
