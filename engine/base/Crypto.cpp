// OpenSSL EVP wrappers: one cipher context per call, freed on every path.
#include "engine/base/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>
#include <stdexcept>

namespace engine::crypto {
namespace {

// Encrypts, decrypts, hashes and draws random bytes through OpenSSL, keeping no state between
// calls. The AES functions first check sizes, then reach RunInto, either directly to append to a
// caller's buffer or through Run for a new one. The `padded` flag separates the two formats:
// PKCS#7 is left to OpenSSL, while the zero fill is added here beforehand. Wrong key or IV sizes
// throw std::invalid_argument, undecodable data DecodeError, and OpenSSL failures
// std::runtime_error.
struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// Must run before RunInto: OpenSSL gets bare pointers and reads as many bytes as the cipher needs,
// whatever the views hold.
void CheckSizes(ByteView key, size_t keySize, ByteView iv) {
    if (key.size() != keySize)
        throw std::invalid_argument("AES: the key must be " + std::to_string(keySize) + " bytes");
    if (iv.size() != AesBlockSize) throw std::invalid_argument("AES: the IV must be 16 bytes");
}

// Runs the cipher over the input and appends the result to `out`; `padded` switches OpenSSL's
// PKCS#7 padding on.
void RunInto(const EVP_CIPHER* cipher, ByteView key, ByteView iv, ByteView input, bool encrypt, bool padded,
             Bytes& out) {
    // OpenSSL takes and returns lengths as int; the spare block keeps `written + last` within that
    // range too.
    if (input.size() > INT_MAX - AesBlockSize) throw std::invalid_argument("AES: input too long");
    std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), padded ? 1 : 0) != 1)
        throw std::runtime_error("AES: OpenSSL could not start the cipher");
    const size_t start = out.size();
    // Padding adds at most one block, so this is enough room: 16 bytes of text become 32, and 20
    // also become 32. The resize may move the storage, so `input`, `key` and `iv` must not point
    // into `out`.
    out.resize(start + input.size() + AesBlockSize);
    int written = 0, last = 0;
    if (EVP_CipherUpdate(context.get(), out.data() + start, &written, input.data(),
                         static_cast<int>(input.size())) != 1) {
        // Gives the caller's buffer its old length back, so a failed call leaves no partial output
        // behind.
        out.resize(start);
        throw std::runtime_error("AES: OpenSSL failed");
    }
    // Writes the final block after the output of the update call. When decrypting with padding,
    // this is also where the padding is checked.
    if (EVP_CipherFinal_ex(context.get(), out.data() + start + written, &last) != 1) {
        out.resize(start);
        if (encrypt) throw std::runtime_error("AES: OpenSSL failed");
        throw DecodeError("AES: the data does not decrypt with this key (bad padding)");
    }
    out.resize(start + static_cast<size_t>(written + last));
}

Bytes Run(const EVP_CIPHER* cipher, ByteView key, ByteView iv, ByteView input, bool encrypt, bool padded) {
    Bytes out;
    RunInto(cipher, key, iv, input, encrypt, padded, out);
    return out;
}

void CheckWholeBlocks(ByteView cipher) {
    if (cipher.size() % AesBlockSize != 0) throw DecodeError("AES: the data is not whole 16-byte blocks");
}

}  // namespace

Bytes Aes128CbcEncrypt(ByteView key, ByteView iv, ByteView plain) {
    CheckSizes(key, 16, iv);
    return Run(EVP_aes_128_cbc(), key, iv, plain, true, true);
}

void Aes128CbcEncryptAppend(ByteView key, ByteView iv, ByteView plain, Bytes& out) {
    CheckSizes(key, 16, iv);
    RunInto(EVP_aes_128_cbc(), key, iv, plain, true, true, out);
}

Bytes Aes128CbcDecrypt(ByteView key, ByteView iv, ByteView cipher) {
    CheckSizes(key, 16, iv);
    CheckWholeBlocks(cipher);
    // PKCS#7 turns even an empty text into one block, so a valid ciphertext is never empty.
    if (cipher.empty()) throw DecodeError("AES: no data");
    return Run(EVP_aes_128_cbc(), key, iv, cipher, false, true);
}

Bytes Aes256CbcZeroPadEncrypt(ByteView key, ByteView iv, ByteView plain) {
    CheckSizes(key, 32, iv);
    Bytes filled(plain.begin(), plain.end());
    // Rounds up to whole blocks: 20 bytes become 32, while 32 and 0 stay as they are.
    filled.resize((plain.size() + AesBlockSize - 1) / AesBlockSize * AesBlockSize, 0);
    // Padding stays off because OpenSSL would otherwise add a whole extra block to the filled
    // data.
    return Run(EVP_aes_256_cbc(), key, iv, filled, true, false);
}

Bytes Aes256CbcZeroPadDecrypt(ByteView key, ByteView iv, ByteView cipher) {
    CheckSizes(key, 32, iv);
    CheckWholeBlocks(cipher);
    // Without padding there is nothing to check the content against, so a wrong key yields other
    // bytes, not a DecodeError.
    return Run(EVP_aes_256_cbc(), key, iv, cipher, false, false);
}

std::string Md5Hex(ByteView data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5: OpenSSL failed");
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += Hex[digest[i] >> 4];
        out += Hex[digest[i] & 15];
    }
    return out;
}

Bytes SecureRandomBytes(size_t count) {
    Bytes out(count);
    // RAND_bytes takes an int, so the limit is tested before the cast; a count of 0 skips the call
    // and returns an empty buffer.
    if (count > INT_MAX || (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1))
        throw std::runtime_error("secure random bytes are not available");
    return out;
}

}  // namespace engine::crypto
