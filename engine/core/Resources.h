// Resources by extension-less path under one resource root (the build copies them beside the
// executable): text files and object templates. Paths use '/' and stay inside the root: one
// with a ".." part, a backslash, a NUL, an empty part or a leading '/' is refused with
// ResourcePathError. A missing resource is none.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

struct ObjectTemplate;

struct ResourcePathError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& root();

    // Throws ResourcePathError when the path may not be used.
    static void CheckPath(std::string_view path);

    // The file for the path: the first of path + each extension that exists under the root.
    static std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                         std::span<const std::string_view> extensions);
    // Text files: the exact name, then ".txt", ".json", ".bytes", ".xml", ".csv".
    static std::optional<std::string> LoadText(std::string_view path);
    static const ObjectTemplate* LoadTemplate(std::string_view path);
};

}  // namespace engine
