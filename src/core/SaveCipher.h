// The sealed text form shared by the progress record and the packed worksheets: Base64 of a fresh
// random IV and the AES-128-CBC ciphertext, under the key from the settings ("crypto.saveKey",
// 16 characters; the built-in default is used when the setting is absent or not 16 bytes).
// The key keeps casual editors out of the save; it is not a secret worth more than that, but it is
// still never logged.
#pragma once

#include <string>
#include <string_view>

namespace popshop {

class SaveCipher {
public:
    static inline const std::string kKeySetting = "crypto.saveKey";
    static inline const std::string kDefaultKey = "Pop$hopC0rnKey16";

    // The key in use: the setting's value when it is 16 bytes, else the default.
    static std::string Key();
    static std::string Seal(std::string_view plain) { return Seal(Key(), plain); }
    // engine::DecodeError for text that is not a sealed text under the key.
    static std::string Open(std::string_view sealed) { return Open(Key(), sealed); }
    static std::string Seal(const std::string& key, std::string_view plain);
    static std::string Open(const std::string& key, std::string_view sealed);
};

}  // namespace popshop
