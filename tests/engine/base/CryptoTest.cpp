/*
 * Checks the AES-CBC functions, MD5 and the random bytes, and then the envelope built on them,
 * which seals a text as Base64 of a fresh IV followed by the ciphertext. The two AES variants pad
 * differently: the 128-bit one adds padding that decryption removes, while the 256-bit one fills
 * the last block with zeros and leaves them in the result. Damaged ciphertext throws DecodeError,
 * and a key or IV of the wrong size throws std::invalid_argument. Published vectors fix the exact
 * bytes, and round trips cover the other lengths.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/AesEnvelope.h"
#include "engine/base/Base64.h"
#include "engine/base/Crypto.h"

using namespace engine;
using namespace engine::crypto;

namespace {

// Reads two digits per byte, so "2b" gives 43. A single digit left at the end is ignored.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// The published CBC example vectors: four blocks under each key, IV 00 01 .. 0f.
const Bytes Iv = FromHex("000102030405060708090a0b0c0d0e0f");
// 64 bytes, an exact number of blocks, which shows how each padding scheme treats a full last
// block.
const Bytes Plain = FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const Bytes Key128 = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
// Holds the four data blocks without a padding block, so the 128-bit test compares just the first
// 64 bytes of its output.
const Bytes Cipher128 = FromHex(
    "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
    "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
const Bytes Key256 = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes Cipher256 = FromHex(
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");

}  // namespace

TEST(Crypto, Aes128MatchesTheKnownVectorAndAddsAPaddingBlock) {
    const Bytes cipher = Aes128CbcEncrypt(Key128, Iv, Plain);
    ASSERT_EQ(cipher.size(), Plain.size() + 16);  // whole blocks get a full padding block
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 64), Cipher128);
    EXPECT_EQ(Aes128CbcDecrypt(Key128, Iv, cipher), Plain);
}

TEST(Crypto, Aes128RoundTripsEveryLengthAroundABlock) {
    for (size_t length : {0, 1, 15, 16, 17, 31, 32, 100}) {
        const Bytes plain(length, 0xA5);
        const Bytes cipher = Aes128CbcEncrypt(Key128, Iv, plain);
        // There is at least one byte of padding: 15 bytes give 16, but 16 give 32 and an empty
        // text gives 16.
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16) << length;
        EXPECT_EQ(Aes128CbcDecrypt(Key128, Iv, cipher), plain) << length;
    }
}

TEST(Crypto, Aes128RejectsWrongSizesKeysAndDamage) {
    const Bytes cipher = Aes128CbcEncrypt(Key128, Iv, AsBytes("hello popcorn"));
    Bytes otherKey = Key128;
    otherKey[0] ^= 1;
    // A wrong key shows up only through invalid padding, which a few wrong keys would pass by
    // chance. Key, IV and text are fixed here, so the outcome is the same on every run.
    EXPECT_THROW(Aes128CbcDecrypt(otherKey, Iv, cipher), DecodeError);
    EXPECT_THROW(Aes128CbcDecrypt(Key128, Iv, Bytes(cipher.begin(), cipher.end() - 1)), DecodeError);
    // Even an empty text encrypts to one block, so an empty ciphertext cannot be valid.
    EXPECT_THROW(Aes128CbcDecrypt(Key128, Iv, Bytes{}), DecodeError);
    EXPECT_THROW(Aes128CbcEncrypt(Key256, Iv, cipher), std::invalid_argument);
    EXPECT_THROW(Aes128CbcEncrypt(Key128, Bytes(15), cipher), std::invalid_argument);
}

TEST(Crypto, Aes256ZeroPaddingMatchesTheKnownVectorAndFillsTheLastBlock) {
    // Whole blocks get no padding in this scheme, so the full output equals the vector.
    EXPECT_EQ(Aes256CbcZeroPadEncrypt(Key256, Iv, Plain), Cipher256);
    EXPECT_EQ(Aes256CbcZeroPadDecrypt(Key256, Iv, Cipher256), Plain);
    struct Case {
        size_t length;
        size_t cipherLength;
        size_t base64Length;
    };
    // 17 bytes fill up to 32, and Base64 turns those into 11 groups of four, 44 characters. An
    // empty input stays empty.
    for (auto [length, cipherLength, base64Length] :
         {Case{0, 0, 0}, {1, 16, 24}, {16, 16, 24}, {17, 32, 44}}) {
        const Bytes plain(length, 'a');
        const Bytes cipher = Aes256CbcZeroPadEncrypt(Key256, Iv, plain);
        EXPECT_EQ(cipher.size(), cipherLength) << length;
        EXPECT_EQ(Base64Encode(cipher).size(), base64Length) << length;
        Bytes filled = plain;
        // Decryption cannot tell filling zeros from data, so it returns the whole filled block. A
        // caller who needs the exact length has to know it from elsewhere.
        filled.resize(cipherLength, 0);
        EXPECT_EQ(Aes256CbcZeroPadDecrypt(Key256, Iv, cipher), filled) << length;
    }
    EXPECT_THROW(Aes256CbcZeroPadDecrypt(Key256, Iv, Bytes(17)), DecodeError);
    EXPECT_THROW(Aes256CbcZeroPadEncrypt(Key128, Iv, Plain), std::invalid_argument);
}

TEST(Crypto, Md5HexDigests) {
    EXPECT_EQ(Md5Hex(AsBytes("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex(AsBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5Hex(AsBytes("The quick brown fox jumps over the lazy dog")),
              "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(Crypto, SecureRandomBytesDiffer) {
    EXPECT_EQ(SecureRandomBytes(0).size(), 0u);
    // Two equal draws of 16 random bytes have a chance of 1 in 2 to the 128, so a match means the
    // generator is broken.
    EXPECT_NE(SecureRandomBytes(16), SecureRandomBytes(16));
}

TEST(AesEnvelope, SealedTextOpensAndUsesAFreshIvEachTime) {
    // Sixteen characters give the 16 bytes an AES-128 key needs. The view points into a string
    // literal, which lives as long as the program.
    const ByteView key = AsBytes("0123456789abcdef");
    const std::string text = "<GameData><coin>1200</coin><名前>ポップ</名前></GameData>";
    const std::string first = SealText(key, text), second = SealText(key, text);
    // Same key and same text: the difference comes from the IV, while the length depends on the
    // text alone.
    EXPECT_NE(first, second);
    EXPECT_EQ(first.size(), second.size());
    EXPECT_EQ(OpenText(key, first), text);
    EXPECT_EQ(OpenText(key, second), text);
    // The IV is the first block of the decoded text.
    const Bytes raw = Base64Decode(first);
    // text.size() counts bytes, not characters, which matters with the Japanese tag in the text.
    EXPECT_EQ(raw.size(), 16 + (text.size() / 16 + 1) * 16);
}

TEST(AesEnvelope, DamagedSealedTextsAreDecodeErrors) {
    const Bytes key(16, 7);
    const std::string sealed = SealText(key, "stock");
    // Characters outside the alphabet, nothing at all, an IV with no ciphertext behind it, and a
    // cut text. Sealed "stock" is 32 bytes; cutting four characters leaves 30, so the ciphertext
    // is 14 bytes and no whole block.
    for (const std::string& bad : {std::string("not base64!"), std::string(""), Base64Encode(Bytes(16, 1)),
                                   sealed.substr(0, sealed.size() - 4)})
        EXPECT_THROW(OpenText(key, bad), DecodeError) << bad;
}

TEST(AesEnvelope, AWrongKeyNeverGivesTheTextBack) {
    // About one wrong key in 256 leaves a valid-looking padding byte, so the open may succeed
    // with garbage; it must never hand back the sealed text.
    const Bytes key(16, 7);
    for (int i = 0; i < 64; ++i) {
        // Sealing inside the loop gives a new IV each time, so the wrong key produces different
        // garbage in each of the 64 rounds.
        const std::string sealed = SealText(Bytes(16, 8), "stock");
        try {
            EXPECT_NE(OpenText(key, sealed), "stock");
        } catch (const DecodeError&) {
        }
    }
}
