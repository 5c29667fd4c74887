// Preference store file: {"version":1,"values":{"key":{"int":5},"volume":{"float":0.5},
// "name":{"string":"text"}}}. Non-finite floats are written as the strings "NaN", "Infinity"
// and "-Infinity", which JSON numbers cannot hold.
#include "engine/platform/PreferenceStore.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/JsonText.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

using nlohmann::json;

// The store keeps its values in a map that Load fills once from the file and the setters and
// deletions change in memory. Changes raise a dirty flag, and Save turns the whole map into text
// and replaces the file only when that flag is set. A file that can't be read or parsed is moved
// aside; if even that fails, a stored reason blocks later saves.
constexpr int kFormatVersion = 1;

// Refusing bad text when it is set keeps it out of the map, where Serialize would otherwise throw
// on it during a save.
void RequireUtf8(const std::string& text, const char* what) {
    if (!IsValidUtf8(text)) throw std::invalid_argument(fmt::format("preference {} is not valid UTF-8", what));
}

json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

// Messages never quote the file's content: values may be secrets.
[[noreturn]] void Damaged(const std::string& why) { throw std::runtime_error(why); }

float FloatFromJson(const json& value, const std::string& key) {
    // Whole numbers are accepted too, so a hand-edited 1 reads as 1.0.
    if (value.is_number()) return value.get<float>();
    // Comparing JSON of another type with a string is simply false, so null or an object falls
    // through to Damaged.
    if (value == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (value == "Infinity") return std::numeric_limits<float>::infinity();
    if (value == "-Infinity") return -std::numeric_limits<float>::infinity();
    Damaged(fmt::format("the float under \"{}\" is not a number", key));
}

using Values = std::map<std::string, PreferenceValue>;

Values ParseValues(const std::string& text) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        Damaged(fmt::format("not valid JSON (at byte {})", e.byte));
    }
    // The order matters: value() throws on anything but an object, and "values" is looked up only
    // once it is known to exist. A missing version becomes null, which never equals 1.
    if (!root.is_object() || root.value("version", json()) != kFormatVersion || !root.contains("values") ||
        !root["values"].is_object()) {
        Damaged(fmt::format("not a version {} preferences file", kFormatVersion));
    }
    Values values;
    for (const auto& [key, entry] : root["values"].items()) {
        if (!entry.is_object() || entry.size() != 1) Damaged(fmt::format("the entry \"{}\" has no single value", key));
        const std::string& type = entry.begin().key();
        const json& value = entry.begin().value();
        // The range test comes before the conversion, so 3000000000 is reported as damage instead
        // of being cut down to a different int.
        if (type == "int" && value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
            value <= std::numeric_limits<int>::max()) {
            values[key] = value.get<int>();
        } else if (type == "float") {
            values[key] = FloatFromJson(value, key);
        } else if (type == "string" && value.is_string()) {
            values[key] = value.get<std::string>();
        } else {
            // One bad entry rejects the whole file; the values read so far are dropped with the
            // local map.
            Damaged(fmt::format("the entry \"{}\" holds no int, float or string", key));
        }
    }
    return values;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void PreferenceStore::Load() {
    const std::filesystem::path temp = AtomicWriteTempPath(file_);
    std::error_code ec;
    // A leftover temporary file may be incomplete, so it is deleted and never read.
    if (std::filesystem::exists(temp, ec)) {
        Log::Warning(fmt::format("preferences: {} is left from an interrupted save; using the last saved file",
                                          temp.string()));
        std::filesystem::remove(temp, ec);
    }

    FileContents contents = ReadWholeFile(file_);
    // No file yet is the normal first run: the store stays empty and unchanged, and nothing is
    // moved aside.
    if (contents.status.error == ENOENT) return;
    std::string why;
    if (contents.status.ok()) {
        try {
            // Assigned only after the whole text has parsed, so a failure leaves the map empty.
            // Filling it directly, not through Set, also leaves the store without unsaved changes.
            values_ = ParseValues(contents.bytes);
            return;
        } catch (const std::runtime_error& e) {
            why = e.what();
        }
    } else {
        why = contents.status.message;
    }

    // Read errors and parse errors both end here. Moving the file frees its name, so the next save
    // can't overwrite the damaged data.
    MovedAside moved = MoveAsideAsCorrupt(file_);
    if (!moved.movedTo.empty()) {
        Log::Error(fmt::format("preferences: {} is damaged ({}); kept as {}, starting with empty preferences",
                                        file_.string(), why, moved.movedTo.string()));
    } else {
        // Setters and getters keep working in memory after this; only Save looks at the reason.
        writeBlockedReason_ = fmt::format("{} is damaged ({}) and could not be moved aside ({})", file_.string(), why,
                                          moved.status.message);
        Log::Error(fmt::format("preferences: {}; it will not be overwritten", writeBlockedReason_));
    }
}

void PreferenceStore::Set(const std::string& key, PreferenceValue value) {
    RequireUtf8(key, "key");
    // The value is passed as a copy, so it is still intact for the comparison and assignment below
    // when the key already exists.
    auto [it, inserted] = values_.try_emplace(key, value);
    if (!inserted) {
        // NaN never equals itself; a float compare would report a change every time.
        bool same = it->second.index() == value.index() &&
                    (std::holds_alternative<float>(value)
                         ? std::memcmp(&std::get<float>(it->second), &std::get<float>(value), sizeof(float)) == 0
                         : it->second == value);
        // Floats are compared by their bytes, so going from 0.0 to -0.0 counts as a change. The
        // index test comes first because std::get throws on the wrong type.
        if (same) return;
        it->second = std::move(value);
    }
    dirty_ = true;
}

void PreferenceStore::SetInt(const std::string& key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    RequireUtf8(value, "value");
    Set(key, value);
}

// Null stands for both a missing key and a value of another type, which is how the getters fall
// back to their default in either case. The pointer refers into the map, so it must be used before
// the entry changes.
template <typename T, typename Map>
static const T* Find(const Map& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    const int* value = Find<int>(values_, key);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    const float* value = Find<float>(values_, key);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const std::string* value = Find<std::string>(values_, key);
    return value ? *value : defaultValue;
}

bool PreferenceStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void PreferenceStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) != 0) dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    // Tested before clearing; an already empty store needs no save.
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

// Written by hand in the layout of the library's dump(1), so that the record's backup (about
// 100 kB, saved on every change) is copied once instead of being put into a JSON value and
// escaped char by char. Floats and any text but plain ASCII are still written by the library.
std::string PreferenceStore::Serialize() const {
    // Only an estimate to avoid repeated growth: 64 bytes for the frame and 32 for each entry's
    // punctuation. Escaped characters may exceed it, and the string then grows as usual.
    size_t size = 64;
    for (const auto& [key, value] : values_) {
        const std::string* text = std::get_if<std::string>(&value);
        size += key.size() + (text ? text->size() : 0) + 32;
    }
    std::string out;
    out.reserve(size);
    out += "{\n \"version\": ";
    out += std::to_string(kFormatVersion);
    out += ",\n \"values\": {";
    // The first entry gets just a line break and later ones a comma first, so no comma trails the
    // last entry.
    const char* separator = "\n  ";
    for (const auto& [key, value] : values_) {
        out += separator;
        separator = ",\n  ";
        AppendJsonString(out, key, InvalidUtf8::Throw);
        out += ": {\n   ";
        if (const int* i = std::get_if<int>(&value)) {
            out += "\"int\": ";
            out += std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            out += "\"float\": ";
            // JSON numbers are held as doubles, so 0.1f is written as 0.10000000149011612 and
            // reads back as the same float. NaN and the infinities come out as quoted strings.
            out += FloatToJson(*f).dump();
        } else {
            out += "\"string\": ";
            AppendJsonString(out, std::get<std::string>(value), InvalidUtf8::Throw);
        }
        out += "\n  }";
    }
    // An empty map gives "values": {} on one line.
    out += values_.empty() ? "}" : "\n }";
    out += "\n}\n";
    return out;
}

FileStatus PreferenceStore::Save() {
    // A memory-only store has an empty path and reports success here; its dirty flag stays set.
    if (file_.empty() || !dirty_) return FileStatus::Ok();
    if (!writeBlockedReason_.empty()) {
        FileStatus status = FileStatus::Failure(EEXIST, "preferences not saved: " + writeBlockedReason_);
        Log::Error(status.message);
        return status;
    }
    FileStatus status = WriteFileAtomically(file_, Serialize());
    if (status.ok()) {
        dirty_ = false;
    } else {
        Log::Error("preferences not saved: " + status.message);
    }
    return status;
}

}  // namespace engine
