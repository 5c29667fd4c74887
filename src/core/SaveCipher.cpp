/*
 * Picks a 16-byte key and passes text through the engine's envelope functions. Seal and Open take
 * the key as an argument, so the caller must give both the same one.
 */
#include "core/SaveCipher.h"

#include "engine/base/AesEnvelope.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"

namespace popshop {

std::string SaveCipher::Key() {
    const std::string key = engine::Settings::Current().GetString(kKeySetting, kDefaultKey);
    if (key.size() == 16) return key;
    // The setting is read on each call; this flag limits the warning to one.
    static bool warned = false;
    if (!warned) {
        engine::Log::Warning("Setting " + kKeySetting + " is not 16 bytes long; the built-in key is used");
        warned = true;
    }
    return kDefaultKey;
}

std::string SaveCipher::Seal(const std::string& key, std::string_view plain) {
    return engine::crypto::SealText(engine::AsBytes(key), plain);
}

std::string SaveCipher::Open(const std::string& key, std::string_view sealed) {
    return engine::crypto::OpenText(engine::AsBytes(key), sealed);
}

}  // namespace popshop
