// The encrypted preference store: values kept in the engine's preference store under the MD5 hex
// digest of their key, as Base64 of AES-256-CBC (zero padding) of their text, so neither names
// nor values read in the clear. The key and IV are the settings "cryptoPrefs.key" (32
// characters) and "cryptoPrefs.iv" (Base64 of 16 bytes); a setting of the wrong size is
// reported and the built-in value used. An entry that does not decrypt to text reads as absent.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Bytes.h"

namespace popshop {

class CryptoPrefs {
public:
    static constexpr const char* KeySetting = "cryptoPrefs.key";
    static constexpr const char* IvSetting = "cryptoPrefs.iv";
    static constexpr const char* DefaultKey = "Hq4Wc8Rz1Lm6Tp9Xv2Bn5Jd7Gs3Kf0Ya";
    static constexpr const char* DefaultIv = "Pw3/Ke8Ur5Ti1Oy7Nb4Gh2==";

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    // A missing entry gives the default; a stored text that is no number gives 0.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Clears the whole preference store, plain entries included.
    static void DeleteAll();
    static void Save();

    // Lowercase hex MD5 of the key's bytes: the name the entry is stored under.
    static std::string GetHash(const std::string& text);
    static std::string Encrypt(const std::string& plain);
    // The text of a stored value, trailing NULs cut; none when it is not Base64, not whole
    // blocks or not UTF-8.
    static std::optional<std::string> Decrypt(const std::string& stored);

    // Reads the key and IV settings again at the next use (tests that change them).
    static void ReloadKeys();

private:
    struct Keys {
        engine::Bytes key;
        engine::Bytes iv;
    };
    static std::optional<Keys>& LoadedKeys();
    static const Keys& CurrentKeys();
};

}  // namespace popshop
