// The process-wide preference store the game talks to: static calls over one PreferenceStore.
// Until the platform starts (or a test installs its own) the store is memory-only.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/PreferenceStore.h"

namespace engine {

class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
    static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
    static int GetInt(const std::string& key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static float GetFloat(const std::string& key, float defaultValue = 0.f) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static FileStatus Save() { return Store().Save(); }

    static PreferenceStore& Store();
    // Installs the store every call goes to (the app's file store, or a test's own); returns
    // the previous one. Passing null installs a fresh memory-only store.
    static std::shared_ptr<PreferenceStore> Use(std::shared_ptr<PreferenceStore> store);
};

}  // namespace engine
