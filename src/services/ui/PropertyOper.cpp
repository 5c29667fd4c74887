// Properties files: reading line by line, writing atomically.
#include "services/ui/PropertyOper.h"

#include <algorithm>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"

namespace popshop {
namespace {

// Loads a properties file into a key order list and a value map, and writes it back in that order.
// The constructor sends each line through ParseLine and AddLoaded to Add, which keeps the list and
// map in step; Save relies on that. Comment lines are stored as entries whose key starts with '#'.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\f'; }

}  // namespace

PropertyOper::PropertyOper(std::filesystem::path file) : fileName(std::move(file)) {
    const engine::FileContents contents = engine::ReadWholeFile(fileName);
    // An unreadable file leaves the object empty.
    if (!contents.status.ok()) return;
    std::istringstream lines(contents.bytes);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        AddLoaded(ParseLine(line));
    }
}

// The key ends at the first unescaped '=', ':' or blank: "name = Bob" gives "name" and "Bob", and
// "a b" gives "a" and "b".
PropertyOper::Entry PropertyOper::ParseLine(const std::string& line) {
    if (!line.empty() && line[0] == '#') return {line, ""};
    Entry entry;
    size_t i = 0;
    bool endedAtSeparator = false;
    for (; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\\' && i + 1 < line.size()) {
            // The backslash stays in the key, so "a\=b=1" has the key "a\=b" and saves unchanged.
            entry.key += c;
            entry.key += line[++i];
            continue;
        }
        if (c == '=' || c == ':') {
            endedAtSeparator = true;
            ++i;
            break;
        }
        if (IsBlank(c)) break;
        entry.key += c;
    }
    while (i < line.size() && IsBlank(line[i])) ++i;
    // Takes a separator that follows blanks, but never a second one: "a==b" has the value "=b".
    if (!endedAtSeparator && i < line.size() && (line[i] == '=' || line[i] == ':')) {
        ++i;
        while (i < line.size() && IsBlank(line[i])) ++i;
    }
    entry.value = line.substr(std::min(i, line.size()));
    return entry;
}

void PropertyOper::AddLoaded(Entry entry) {
    std::string key = entry.key.empty() ? std::string(1, '#') : std::move(entry.key);
    if (key[0] == '#')
        while (values_.count(key)) key.push_back('#');
    Add(key, entry.value);
}

void PropertyOper::Add(const std::string& key, const std::string& value) {
    // A repeated key takes the new value and moves to the end, so it is listed once.
    if (values_.count(key)) std::erase(list, key);
    list.push_back(key);
    values_[key] = value;
}

// A missing key and an empty value both give an empty string.
std::string PropertyOper::Get(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
}

bool PropertyOper::Save() const {
    std::string text;
    for (const std::string& key : list) {
        const std::string& value = values_.at(key);
        if (key[0] == '#') text += value.empty() ? key : value;
        else text += key + "=" + value;
        text += "\n";
    }
    const engine::FileStatus status = engine::WriteFileAtomically(fileName, text);
    if (!status.ok()) engine::Log::Warning("properties not saved: " + status.message);
    return status.ok();
}

}  // namespace popshop
