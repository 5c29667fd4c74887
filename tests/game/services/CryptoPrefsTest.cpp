// Encrypted preferences: entries are stored under the MD5 of their key as Base64 of AES-256-CBC
// with zero padding; reads give the default for a missing entry and for one that does not
// decrypt to text (with a line naming the key), 0 for a text that is no number; key and IV
// settings of the wrong size are reported by name and the built-in values used.
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Base64.h"
#include "engine/base/Crypto.h"
#include "engine/base/Log.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/CryptoPrefs.h"

namespace popshop {
namespace {

// The preferences and the loaded keys are shared by the whole process, so both are reset before
// and after each test to keep one test's entries or settings out of the next.
class CryptoPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::Use(nullptr);
        CryptoPrefs::ReloadKeys();
    }
    void TearDown() override {
        engine::PlayerPrefs::Use(nullptr);
        CryptoPrefs::ReloadKeys();
    }
    // Writes past the encryption but under the digest CryptoPrefs looks up, so a test can plant an
    // entry that its reads will find and fail to decrypt.
    static void StoreRaw(const std::string& key, const std::string& stored) {
        engine::PlayerPrefs::SetString(CryptoPrefs::GetHash(key), stored);
    }
};

TEST_F(CryptoPrefsTest, EntriesLiveUnderTheDigestOfTheirKeyEncrypted) {
    CryptoPrefs::SetString("extraData", "abc");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("extraData"));
    // The digest and the stored text are written out as literals to pin the storage format. A
    // change to the hash, key, IV or padding fails here, and it would also leave entries already
    // saved on devices unreadable.
    const std::string stored = engine::PlayerPrefs::GetString("cd8089d9a022cd94af8599bfd1ff5966");
    EXPECT_EQ(stored, "ngljha8oz0UL/Xxu753aDw==") << "AES-256-CBC of the zero-filled text with the built-in key";
    EXPECT_EQ(CryptoPrefs::GetString("extraData"), "abc");
    EXPECT_EQ(CryptoPrefs::GetString("nothing", "fallback"), "fallback");
}

TEST_F(CryptoPrefsTest, NumbersReadBackAndMissingOrUnparsableEntriesFallBack) {
    EXPECT_EQ(CryptoPrefs::GetInt("count", 5), 5);
    CryptoPrefs::SetInt("count", 7);
    EXPECT_EQ(CryptoPrefs::GetInt("count", 5), 7);
    // "abc" decrypts without trouble, so the entry counts as present and the default of 5 is not
    // used.
    CryptoPrefs::SetString("count", "abc");
    EXPECT_EQ(CryptoPrefs::GetInt("count", 5), 0) << "a text that is no number reads 0";

    CryptoPrefs::SetInt("zero", 0);
    EXPECT_TRUE(CryptoPrefs::HasKey("zero"));
    // A stored 0 has to be told apart from a missing entry, which would give the default of 3.
    EXPECT_EQ(CryptoPrefs::GetInt("zero", 3), 0);
    CryptoPrefs::DeleteKey("zero");
    EXPECT_FALSE(CryptoPrefs::HasKey("zero"));

    CryptoPrefs::SetFloat("volume", 0.25f);
    EXPECT_FLOAT_EQ(CryptoPrefs::GetFloat("volume", 1.f), 0.25f);
    CryptoPrefs::SetFloat("tiny", 1e-5f);
    EXPECT_FLOAT_EQ(CryptoPrefs::GetFloat("tiny"), 1e-5f);
    EXPECT_FLOAT_EQ(CryptoPrefs::GetFloat("missing", 2.5f), 2.5f);

    CryptoPrefs::SetString("name", "ポップコーン");
    EXPECT_EQ(CryptoPrefs::GetString("name"), "ポップコーン");
    // The length is passed explicitly, since a plain literal would end at the first NUL. Zero
    // padding cannot tell such bytes from its own filling, so they do not survive the round trip.
    CryptoPrefs::SetString("nul", std::string("ab\0\0", 4));
    EXPECT_EQ(CryptoPrefs::GetString("nul"), "ab") << "trailing NULs are cut";
}

TEST_F(CryptoPrefsTest, EmptyTextsAndBlockSizes) {
    CryptoPrefs::SetString("empty", "");
    EXPECT_TRUE(CryptoPrefs::HasKey("empty"));
    // The default "?" would show up if the empty text had not been stored at all.
    EXPECT_EQ(engine::PlayerPrefs::GetString(CryptoPrefs::GetHash("empty"), "?"), CryptoPrefs::Encrypt(""));
    EXPECT_EQ(CryptoPrefs::GetString("empty", ""), "");
    // A text of exactly 16 bytes gets no extra padding block: 16 bytes are 24 Base64 characters.
    // One byte more needs 32 bytes, which are 44 characters.
    EXPECT_EQ(CryptoPrefs::Encrypt(std::string(16, 'x')).size(), 24u) << "one block";
    EXPECT_EQ(CryptoPrefs::Encrypt(std::string(17, 'x')).size(), 44u) << "two blocks";
}

TEST_F(CryptoPrefsTest, EntriesThatDoNotDecryptReadAsAbsent) {
    const engine::Bytes key(CryptoPrefs::DefaultKey, CryptoPrefs::DefaultKey + 32);
    const engine::Bytes iv = engine::Base64Decode(CryptoPrefs::DefaultIv);
    // Encrypted with the proper key and IV, so decryption itself works and only the check for
    // valid UTF-8 can reject it: 0xff never occurs in UTF-8.
    const std::string notUtf8 =
        engine::Base64Encode(engine::crypto::Aes256CbcZeroPadEncrypt(key, iv, engine::Bytes{0xff, 0xfe, 0x41}));
    struct Case {
        const char* why;
        std::string stored;
    };
    // Four Base64 characters hold at most 3 bytes, which is no multiple of the 16-byte block.
    for (const auto& [why, stored] : {Case{"not Base64", "%%% not base64 %%%"}, Case{"not whole blocks", "QUJD"},
                                      Case{"not UTF-8", notUtf8}}) {
        StoreRaw("Quenlor_Login_Count", stored);
        engine::LogCapture log;
        // The default 4 comes back, not the 0 given for a text that is no number, because an entry
        // that cannot be decrypted counts as missing.
        EXPECT_EQ(CryptoPrefs::GetInt("Quenlor_Login_Count", 4), 4) << why;
        EXPECT_EQ(CryptoPrefs::GetString("Quenlor_Login_Count", "d"), "d") << why;
        // The warning has to name the readable key, as the digest it is stored under cannot be
        // turned back into one.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"Quenlor_Login_Count\"")) << why;
    }
}

TEST_F(CryptoPrefsTest, KeyAndIvSettingsOfTheWrongSizeFallBackToTheBuiltInOnes) {
    const std::string builtIn = CryptoPrefs::Encrypt("abc");
    {
        platform_test::ScopedSettings settings(
            R"({"cryptoPrefs": {"key": "0123456789abcdef0123456789abcdef", "iv": "AAAAAAAAAAAAAAAAAAAAAA=="}})");
        // Changed settings take effect only after a reload. The inner scope then drops them before
        // the second pair is set.
        CryptoPrefs::ReloadKeys();
        EXPECT_NE(CryptoPrefs::Encrypt("abc"), builtIn) << "keys of the right size are used";
    }
    // The key has 11 characters instead of 32, and the IV decodes to 5 bytes instead of 16.
    platform_test::ScopedSettings settings(R"({"cryptoPrefs": {"key": "shortsecret", "iv": "c2hvcnQ="}})");
    CryptoPrefs::ReloadKeys();
    // The capture starts after ReloadKeys and still sees both errors, so the sizes are checked
    // when the keys are next used, here by Encrypt.
    engine::LogCapture log;
    EXPECT_EQ(CryptoPrefs::Encrypt("abc"), builtIn);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cryptoPrefs.key"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cryptoPrefs.iv"));
    EXPECT_FALSE(log.Contains("shortsecret")) << "a key is never logged";
    EXPECT_FALSE(log.Contains("c2hvcnQ="));
}

}  // namespace
}  // namespace popshop
