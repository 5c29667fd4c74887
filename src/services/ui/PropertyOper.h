// A properties-file reader and writer (key=value lines, comments kept as keys starting with "#").
// Saving writes the whole file atomically: a failed save leaves the old file as it was.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace popshop {

class PropertyOper {
public:
    // Loads the file when it exists.
    explicit PropertyOper(std::filesystem::path fileName);

    // Sets the value; a key already there moves to the end.
    void Add(const std::string& key, const std::string& value);
    const std::vector<std::string>& Keys() const { return list; }
    const std::vector<std::string>& List() const { return list; }
    // The value, or empty when the key is not there.
    std::string Get(const std::string& key) const;
    // False (logged) when the file could not be written.
    bool Save() const;

    // One line's key and value, as the loader reads it.
    struct Entry {
        std::string key, value;
    };
    static Entry ParseLine(const std::string& line);

    std::filesystem::path fileName;
    std::vector<std::string> list;

private:
    void AddLoaded(Entry entry);
    std::map<std::string, std::string> values_;
};

}  // namespace popshop
