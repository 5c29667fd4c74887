// Loader of the SDK key record, and the editor-side writer of the key and build-settings files.
// The record resource holds a JSON string literal whose content is the record's JSON object
// (the record serialised twice); the writer produces that form. The writer works on a given
// folder (dataPath): it writes dataPath/Resources/QuenlorJSON/StringKey_Android.json and
// dataPath/QuenlorSDK/BuildString/BuildStringKey_Android.json.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "services/DynamicStringsKey.h"
#include "services/SettingStringsKey.h"

namespace popshop {

class StringKeyManger {
public:
    static constexpr const char* ENVIRONMEN = "Android";
    static constexpr const char* JsonName = "QuenlorJSON/StringKey_Android";
    static constexpr const char* path = "StringKey_Android.json";
    static constexpr const char* BuildPath = "BuildStringKey_Android.json";
    static constexpr const char* MissingFileError = "---------不存在此json文件请先生成json文件";

    using Dictionary = std::map<std::string, std::string>;

    // Made on first use, over the folder that holds the resource root.
    static StringKeyManger& Instance();
    explicit StringKeyManger(std::filesystem::path dataPath);

    std::filesystem::path dataPath;
    std::filesystem::path JsonPath() const;
    std::filesystem::path BuildJsonPath() const;
    bool isUndateStringKey = false;  // the loaded record is stale
    Dictionary StringKeyDic;
    Dictionary BuildSettingKey;

    // Loads the record from the text resource; none (with an error line) when it is missing,
    // empty or not the string-wrapped object.
    std::optional<DynamicStringsKey> StringsKey();

    // --- editor-side tooling (no caller in the running game) ---
    static void AddStringKeyDic(const std::string& key, const std::string& value, Dictionary& dictionary);
    static void ClearStringKeyDic(Dictionary& dictionary);
    // Writes the dictionary, serialised as JSON and then once more as a JSON string, to the file;
    // nothing for an empty dictionary. Marks the loaded record stale.
    void SerializeDictionaryToJsonString(const Dictionary& dictionary, const std::filesystem::path& jsonPath);
    // The build settings, or an empty record (with an error line) when the file is missing.
    SettingStringsKey SettingKey() const;

private:
    void CreatFile() const;
};

}  // namespace popshop
