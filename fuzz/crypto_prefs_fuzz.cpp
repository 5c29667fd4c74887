// libFuzzer target for the encrypted-preference entry decoder: the input is a stored entry's
// text. An entry that does not decode to text must read as the default (string and number), one
// that decodes must read as its text, and nothing may throw.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/CryptoPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        engine::Log::SetEnabled(false);
        engine::PlayerPrefs::Use(nullptr);
        return true;
    }();
    (void)ready;
    const std::string stored(reinterpret_cast<const char*>(data), size);
    if (!engine::IsValidUtf8(stored)) return 0;  // the preference store holds only UTF-8 texts
    using popshop::CryptoPrefs;
    engine::PlayerPrefs::SetString(CryptoPrefs::GetHash("entry"), stored);
    const std::optional<std::string> decoded = CryptoPrefs::Decrypt(stored);
    const std::string read = CryptoPrefs::GetString("entry", "fallback");
    if (stored != "fallback" && read != decoded.value_or("fallback")) __builtin_trap();
    if (!decoded && stored != "5" && CryptoPrefs::GetInt("entry", 5) != 5) __builtin_trap();
    if (decoded && CryptoPrefs::Encrypt(*decoded).empty() != decoded->empty()) __builtin_trap();
    return 0;
}
