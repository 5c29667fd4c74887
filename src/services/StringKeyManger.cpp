// Key record loading and the editor-side key file writer.
#include "services/StringKeyManger.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Settings.h"

namespace popshop {
namespace {

using nlohmann::json;

// Every member of the record with its JSON name.
const std::pair<const char*, std::string DynamicStringsKey::*> kKeyMembers[] = {
    {"AttributionDeeplink", &DynamicStringsKey::AttributionDeeplink},
    {"ATTRIBUTION_APP_TOKEN", &DynamicStringsKey::ATTRIBUTION_APP_TOKEN},
    {"STATS_gameKey", &DynamicStringsKey::STATS_gameKey},
    {"STATS_secretKey", &DynamicStringsKey::STATS_secretKey},
    {"APPLE_APP_ID", &DynamicStringsKey::APPLE_APP_ID},
    {"USAGE_APPKEY", &DynamicStringsKey::USAGE_APPKEY},
    {"USAGE_CHANNELID", &DynamicStringsKey::USAGE_CHANNELID},
    {"PrivacyURL", &DynamicStringsKey::PrivacyURL},
    {"ProtocolURL", &DynamicStringsKey::ProtocolURL},
    {"GameName", &DynamicStringsKey::GameName},
    {"GameType", &DynamicStringsKey::GameType},
    {"adNetworkKey", &DynamicStringsKey::adNetworkKey},
    {"QuenlorAppName", &DynamicStringsKey::QuenlorAppName},
    {"mediationSdkKey", &DynamicStringsKey::mediationSdkKey},
    {"QUENLOR_SDK_APPID", &DynamicStringsKey::QUENLOR_SDK_APPID},
};

// Pairs each JSON name with a pointer to member, so FromObject fills this record with the same
// loop as the key record. A field added to the struct stays empty until it has a row here.
const std::pair<const char*, std::string SettingStringsKey::*> kSettingMembers[] = {
    {"productName", &SettingStringsKey::productName},
    {"bundleVersion", &SettingStringsKey::bundleVersion},
    {"BundleID", &SettingStringsKey::BundleID},
    {"DeveloperTeamID", &SettingStringsKey::DeveloperTeamID},
};

// Members matched by name; missing ones (and ones that are no string) stay empty.
template <class Record, std::size_t N>
Record FromObject(const json& object, const std::pair<const char*, std::string Record::*> (&members)[N]) {
    Record record;
    for (const auto& [name, member] : members) {
        // Uses find because operator[] on a const object needs the key to exist; the is_string
        // test keeps get from throwing on a number or null.
        auto it = object.find(name);
        if (it != object.end() && it->is_string()) record.*member = it->template get<std::string>();
    }
    return record;
}

}  // namespace

// Loads the record on first use and again once isUndateStringKey is set, otherwise hands out the
// cached one. Callers should not keep the pointer across a reload, since a failed one leaves no
// record behind it.
const DynamicStringsKey* DynamicStringsKey::Instance() {
    StringKeyManger& manager = StringKeyManger::Instance();
    if (!instance || manager.isUndateStringKey) {
        instance = manager.StringsKey();
        if (instance) {
            // A non-empty setting takes precedence over the secret in the file. It is applied
            // inside the reload branch, so each newly loaded record gets it again.
            const std::string secret = engine::Settings::Current().GetString(StatsSecretSetting, "");
            if (!secret.empty()) instance->STATS_secretKey = secret;
        }
    }
    return instance ? &*instance : nullptr;
}

StringKeyManger& StringKeyManger::Instance() {
    static StringKeyManger manager(engine::Resources::root().parent_path());
    return manager;
}

StringKeyManger::StringKeyManger(std::filesystem::path folder) : dataPath(std::move(folder)) {}

std::filesystem::path StringKeyManger::JsonPath() const { return dataPath / "Resources" / "QuenlorJSON" / path; }

std::filesystem::path StringKeyManger::BuildJsonPath() const {
    return dataPath / "QuenlorSDK" / "BuildString" / BuildPath;
}

// Works in two stages: the outer parse yields a string, and parsing that string yields the object.
// The text is found through JsonName; JsonPath only names the file in the error line.
std::optional<DynamicStringsKey> StringKeyManger::StringsKey() {
    const std::optional<std::string> text = engine::Resources::LoadText(JsonName);
    std::string inner;
    if (text) {
        // The false argument turns parse exceptions off. Malformed text becomes a discarded value,
        // which fails the is_string test here and the is_object test below, so bad input ends in a
        // log line.
        const json root = json::parse(*text, nullptr, false);
        if (root.is_string()) inner = root.get<std::string>();
        else engine::Log::Error(std::string("the key record \"") + JsonName + "\" is not a JSON string");
    }
    // Catches a missing resource, a wrong outer type and an empty string alike; a wrong outer type
    // has then logged two lines.
    if (inner.empty()) {
        engine::Log::Error(JsonPath().string() + MissingFileError);
        return std::nullopt;
    }
    const json object = json::parse(inner, nullptr, false);
    if (!object.is_object()) {
        engine::Log::Error(std::string("the key record \"") + JsonName + "\" does not hold a JSON object");
        return std::nullopt;
    }
    // Cleared only after the object has parsed, so a failed reload leaves the flag set and the
    // next DynamicStringsKey::Instance call tries again.
    isUndateStringKey = false;
    return FromObject(object, kKeyMembers);
}

void StringKeyManger::AddStringKeyDic(const std::string& key, const std::string& value, Dictionary& dictionary) {
    dictionary[key] = value;
}

void StringKeyManger::ClearStringKeyDic(Dictionary& dictionary) { dictionary.clear(); }

// Folders that already exist are no error for create_directories, so repeated calls do no harm. A
// failure is logged and the remaining folders are still tried.
void StringKeyManger::CreatFile() const {
    for (const auto& folder : {dataPath / "QuenlorSDK" / "BuildString", dataPath / "Resources",
                               dataPath / "Resources" / "QuenlorJSON"}) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) engine::Log::Error("cannot create " + folder.string() + ": " + ec.message());
    }
}

void StringKeyManger::SerializeDictionaryToJsonString(const Dictionary& dictionary,
                                                      const std::filesystem::path& jsonPath) {
    // Returns before any folder is made, leaving an existing file and the stale flag as they were.
    if (dictionary.empty()) return;
    CreatFile();
    // For a dictionary with a = b this dump gives {"a":"b"}, and the second dump below turns it
    // into "{\"a\":\"b\"}", the form StringsKey unwraps. Text must be valid UTF-8, or dump throws
    // before the file is written.
    const std::string object = json(dictionary).dump();
    // Key names only: the values are ids, keys and tokens.
    std::string names;
    for (const auto& [key, value] : dictionary) names += (names.empty() ? "" : ", ") + key;
    engine::Log::Info("QuenlorSDK写入参数:   " + names);
    if (auto status = engine::WriteFileAtomically(jsonPath, json(object).dump()); !status.ok())
        engine::Log::Error(status.message);
    // Set whether or not the write succeeded. The flag belongs to this object, so only a write
    // through StringKeyManger::Instance() makes DynamicStringsKey::Instance reload.
    isUndateStringKey = true;
}

// Reads the file anew on each call and caches nothing. Content that cannot be parsed also gives
// the empty record.
SettingStringsKey StringKeyManger::SettingKey() const {
    const engine::FileContents contents = engine::ReadWholeFile(BuildJsonPath());
    if (!contents.status.ok()) {
        engine::Log::Error(BuildJsonPath().string() + MissingFileError);
        return {};
    }
    json object = json::parse(contents.bytes, nullptr, false);
    // Accepts both forms: a string-wrapped object is unwrapped once, while a plain object passes
    // straight to the check below.
    if (object.is_string()) object = json::parse(object.get<std::string>(), nullptr, false);
    if (!object.is_object()) {
        engine::Log::Error(BuildJsonPath().string() + " does not hold the build settings");
        return {};
    }
    return FromObject(object, kSettingMembers);
}

}  // namespace popshop
