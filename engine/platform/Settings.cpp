// Settings file reading and typed lookups.
#include "engine/platform/Settings.h"

#include <cerrno>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/platform/AtomicFile.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

using nlohmann::json;

// Line and column of a byte offset, for error messages that must not quote the file.
std::string Position(std::string_view text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return fmt::format("line {}, column {}", line, column);
}

Settings& CurrentSettings() {
    // Created on first use, so other static objects may ask for settings during start-up. Use
    // assigns into this same object: a reference kept from Current stays valid and shows the new
    // values.
    static Settings settings;
    return settings;
}

}  // namespace

// The parentheses matter: with braces some compilers would wrap the object in a one-element array.
Settings::Settings() : root_(json::object()) {}

Settings Settings::FromJsonText(std::string_view text, const std::string& source) {
    Settings settings;
    try {
        settings.root_ = json::parse(text);
    } catch (const json::parse_error& e) {
        // The parser's own message can contain a piece of the text, so only the position is taken
        // from the exception.
        throw SettingsError(fmt::format("settings file {} is not valid JSON ({})", source, Position(text, e.byte)));
    }
    // Text such as [1] or 3 is valid JSON and gets past the parser. Overlay needs an object on
    // both sides, because merging in any other value would replace the whole tree.
    if (!settings.root_.is_object()) throw SettingsError(fmt::format("settings file {} is not a JSON object", source));
    return settings;
}

Settings Settings::FromFile(const std::filesystem::path& file) {
    FileContents contents = ReadWholeFile(file);
    if (!contents.status.ok()) throw SettingsError("settings: " + contents.status.message);
    return FromJsonText(contents.bytes, file.string());
}

// merge_patch merges objects but replaces lists and plain values whole, and a null removes the
// key. {"a":{"x":1,"y":2}} overlaid with {"a":{"y":null,"z":3}} becomes {"a":{"x":1,"z":3}}.
void Settings::Overlay(const Settings& other) { root_.merge_patch(other.root_); }

// Goes down one object per dotted part: "ntp.primaryHost" looks up "ntp", then "primaryHost"
// inside it. A member whose own name contains a dot cannot be reached. The result points into
// root_ and must not be kept across a change to it.
const json* Settings::Find(std::string_view key) const {
    const json* node = &root_;
    while (true) {
        size_t dot = key.find('.');
        std::string part(key.substr(0, dot));
        // A plain value halfway along the path counts as a missing key, so the getters return the
        // default without a warning.
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
        if (dot == std::string_view::npos) return node;
        key.remove_prefix(dot + 1);
    }
}

void Settings::WarnType(std::string_view key, const char* wanted) const {
    Log::Warning(fmt::format("settings: \"{}\" is not {}; using the default", key, wanted));
}

// True for a value of any type, so a getter may still fall back to its default for a key that
// exists.
bool Settings::Has(std::string_view key) const { return Find(key) != nullptr; }

std::string Settings::GetString(std::string_view key, const std::string& defaultValue) const {
    const json* value = Find(key);
    if (value == nullptr) return defaultValue;
    if (!value->is_string()) {
        WarnType(key, "a string");
        return defaultValue;
    }
    return value->get<std::string>();
}

int Settings::GetInt(std::string_view key, int defaultValue) const {
    const json* value = Find(key);
    if (value == nullptr) return defaultValue;
    // The type test comes first, so 3.0 is refused as a floating-point value. 3000000000 is a
    // whole number but above the int limit, and gives the default instead of a wrapped value.
    if (!value->is_number_integer() || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max()) {
        WarnType(key, "a whole number");
        return defaultValue;
    }
    return value->get<int>();
}

float Settings::GetFloat(std::string_view key, float defaultValue) const {
    const json* value = Find(key);
    if (value == nullptr) return defaultValue;
    // Whole numbers are accepted too: 5 reads as 5.0.
    if (!value->is_number()) {
        WarnType(key, "a number");
        return defaultValue;
    }
    return value->get<float>();
}

bool Settings::GetBool(std::string_view key, bool defaultValue) const {
    const json* value = Find(key);
    if (value == nullptr) return defaultValue;
    if (!value->is_boolean()) {
        WarnType(key, "true or false");
        return defaultValue;
    }
    return value->get<bool>();
}

const Settings& Settings::Current() { return CurrentSettings(); }

void Settings::Use(Settings settings) { CurrentSettings() = std::move(settings); }

std::vector<SettingsFile> SettingsFilesInOrder(const SettingsSources& sources) {
    std::vector<SettingsFile> files{{sources.resourceRoot / "settings.json", false}};
    // An environment variable that is set but empty counts as not set. An empty argument is not
    // filtered here, because LoadSettings rejects it before asking for this list.
    if (sources.environmentFile && !sources.environmentFile->empty()) files.push_back({*sources.environmentFile, true});
    if (sources.argumentFile) files.push_back({*sources.argumentFile, true});
    return files;
}

Settings LoadSettings(const SettingsSources& sources) {
    if (sources.argumentFile && sources.argumentFile->empty()) {
        throw SettingsError("the settings file given with --settings is empty");
    }
    Settings settings;
    for (const SettingsFile& file : SettingsFilesInOrder(sources)) {
        FileContents contents = ReadWholeFile(file.path);
        // Only absence is forgiven, and only for an optional file. A built-in file that exists but
        // cannot be read goes on to the throw below.
        if (contents.status.error == ENOENT && !file.required) {
            Log::Warning(fmt::format("settings: {} is missing; using built-in defaults", file.path.string()));
            continue;
        }
        if (!contents.status.ok()) throw SettingsError("settings: " + contents.status.message);
        settings.Overlay(Settings::FromJsonText(contents.bytes, file.path.string()));
    }
    return settings;
}

}  // namespace engine
