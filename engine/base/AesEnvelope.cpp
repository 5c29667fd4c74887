// Sealed texts: IV and ciphertext side by side in one Base64 text.
#include "engine/base/AesEnvelope.h"

#include "engine/base/Base64.h"
#include "engine/base/Crypto.h"

namespace engine::crypto {

std::string SealText(ByteView key, std::string_view plain) {
    Bytes sealed = SecureRandomBytes(AesBlockSize);
    const Bytes cipher = Aes128CbcEncrypt(key, sealed, AsBytes(plain));
    sealed.insert(sealed.end(), cipher.begin(), cipher.end());
    return Base64Encode(sealed);
}

std::string OpenText(ByteView key, std::string_view sealed) {
    const Bytes bytes = Base64Decode(sealed);
    if (bytes.size() < 2 * AesBlockSize) throw DecodeError("sealed text too short");
    const ByteView all(bytes);
    return AsText(Aes128CbcDecrypt(key, all.first(AesBlockSize), all.subspan(AesBlockSize)));
}

}  // namespace engine::crypto
