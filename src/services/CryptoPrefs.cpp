// Encrypted preferences over the engine's preference store and ciphers.
#include "services/CryptoPrefs.h"

#include <charconv>

#include <fmt/format.h>

#include "core/StringExtensions.h"
#include "engine/base/Base64.h"
#include "engine/base/Crypto.h"
#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"

namespace popshop {
namespace {

// AES-256 takes a 32-byte key, and CBC takes an IV of one 16-byte cipher block, so neither size
// can change without changing the cipher.
constexpr size_t kKeyBytes = 32;
constexpr size_t kIvBytes = 16;

// The setting's characters are the key bytes themselves, with no decoding or hashing. The length
// is therefore counted in bytes, and a character that takes two bytes in UTF-8 counts twice.
engine::Bytes KeyFromSettings() {
    const std::string key = engine::Settings::Current().GetString(CryptoPrefs::KeySetting, CryptoPrefs::DefaultKey);
    if (key.size() == kKeyBytes) return engine::Bytes(key.begin(), key.end());
    engine::Log::Error(fmt::format("settings: \"{}\" must be {} bytes; using the built-in key", CryptoPrefs::KeySetting,
                                   kKeyBytes));
    const std::string fallback = CryptoPrefs::DefaultKey;
    return engine::Bytes(fallback.begin(), fallback.end());
}

engine::Bytes IvFromSettings() {
    const std::string text = engine::Settings::Current().GetString(CryptoPrefs::IvSetting, CryptoPrefs::DefaultIv);
    try {
        // Text that is not Base64 throws and text of the wrong length falls out of the if; both
        // end at the same error message and the built-in IV, which is why the handler is empty.
        engine::Bytes iv = engine::Base64Decode(text);
        if (iv.size() == kIvBytes) return iv;
    } catch (const engine::DecodeError&) {
    }
    engine::Log::Error(fmt::format("settings: \"{}\" must be Base64 of {} bytes; using the built-in IV",
                                   CryptoPrefs::IvSetting, kIvBytes));
    return engine::Base64Decode(CryptoPrefs::DefaultIv);
}

// The fmt library writes the shortest text that reads back as the same float, so 0.1f becomes
// "0.1" and a stored value survives the round trip unchanged.
std::string FloatText(float value) { return fmt::format("{}", value); }

// Accepts a number only if it fills the whole text apart from outer spaces: " +1.5 " gives 1.5,
// while "1.5x" and an empty text give none. Spaces and a leading plus are removed by hand because
// std::from_chars accepts neither.
std::optional<float> ParseFloat(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0.f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// Holds the one cached key pair shared by all calls. An empty optional means the settings are read
// at the next use.
std::optional<CryptoPrefs::Keys>& CryptoPrefs::LoadedKeys() {
    static std::optional<Keys> keys;
    return keys;
}

// Because the pair is cached, a bad setting is reported once per load and not on every read or
// write. The reference stays good only until ReloadKeys empties the cache.
const CryptoPrefs::Keys& CryptoPrefs::CurrentKeys() {
    if (!LoadedKeys()) LoadedKeys() = Keys{KeyFromSettings(), IvFromSettings()};
    return *LoadedKeys();
}

// Stored entries are not encrypted again, so those written under a different key or IV may no
// longer decrypt after the change.
void CryptoPrefs::ReloadKeys() { LoadedKeys().reset(); }

std::string CryptoPrefs::GetHash(const std::string& text) { return engine::crypto::Md5Hex(engine::AsBytes(text)); }

std::string CryptoPrefs::Encrypt(const std::string& plain) {
    const Keys& keys = CurrentKeys();
    return engine::Base64Encode(engine::crypto::Aes256CbcZeroPadEncrypt(keys.key, keys.iv, engine::AsBytes(plain)));
}

// Zero padding does not record the text's length, so the NULs at the end are taken as padding and
// cut. "abc" is encrypted as one 16-byte block and comes back with 13 NULs to remove; a text that
// itself ended in NULs loses those too.
std::optional<std::string> CryptoPrefs::Decrypt(const std::string& stored) {
    const Keys& keys = CurrentKeys();
    std::string text;
    try {
        text = engine::AsText(
            engine::crypto::Aes256CbcZeroPadDecrypt(keys.key, keys.iv, engine::Base64Decode(stored)));
    } catch (const engine::DecodeError&) {
        return std::nullopt;
    }
    while (!text.empty() && text.back() == '\0') text.pop_back();
    // Decrypting with the wrong key raises no error of its own but usually gives bytes that are
    // not UTF-8, so this check is what turns most such results into none.
    if (!engine::IsValidUtf8(text)) return std::nullopt;
    return text;
}

void CryptoPrefs::SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }

void CryptoPrefs::SetFloat(const std::string& key, float value) { SetString(key, FloatText(value)); }

void CryptoPrefs::SetString(const std::string& key, const std::string& value) {
    engine::PlayerPrefs::SetString(GetHash(key), Encrypt(value));
}

std::string CryptoPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const std::string stored = engine::PlayerPrefs::GetString(GetHash(key), defaultValue);
    // The store hands back the plain default when the entry is missing. That text was never
    // encrypted, so it must leave here; passing it on to Decrypt would normally log a false
    // warning for each absent entry.
    if (stored == defaultValue) return defaultValue;
    if (auto text = Decrypt(stored)) return *text;
    engine::Log::Warning("encrypted preference \"" + key + "\" cannot be read; using its default");
    return defaultValue;
}

// The default travels through GetString as text, and getting the same text back returns it without
// parsing. With a default of 3, a missing or undecryptable entry gives 3, but an entry that
// decrypts to "abc" gives 0.
int CryptoPrefs::GetInt(const std::string& key, int defaultValue) {
    const std::string defaultText = std::to_string(defaultValue);
    const std::string text = GetString(key, defaultText);
    if (text == defaultText) return defaultValue;
    return StringExtensions::TryToInt(text).value_or(0);
}

float CryptoPrefs::GetFloat(const std::string& key, float defaultValue) {
    const std::string defaultText = FloatText(defaultValue);
    const std::string text = GetString(key, defaultText);
    // Comparing texts works because SetFloat and the default both go through FloatText, so equal
    // floats have equal texts.
    if (text == defaultText) return defaultValue;
    return ParseFloat(text).value_or(0.f);
}

// Looks only at the hashed name, so it is also true for an entry whose value can no longer be
// decrypted.
bool CryptoPrefs::HasKey(const std::string& key) { return engine::PlayerPrefs::HasKey(GetHash(key)); }

void CryptoPrefs::DeleteKey(const std::string& key) { engine::PlayerPrefs::DeleteKey(GetHash(key)); }

void CryptoPrefs::DeleteAll() { engine::PlayerPrefs::DeleteAll(); }

// A failed save is only logged; the caller gets no sign of it.
void CryptoPrefs::Save() {
    if (auto status = engine::PlayerPrefs::Save(); !status.ok())
        engine::Log::Warning("encrypted preferences not saved: " + status.message);
}

}  // namespace popshop
