// Resources: path checks and reading text under the resource root.
#include "engine/core/Resources.h"

#include <array>
#include <fstream>
#include <sstream>

#include "engine/core/ObjectTemplate.h"

namespace engine {

namespace {
std::filesystem::path& Root() {
    // Built on first use, so it is ready even for calls made during static initialisation. Until
    // SetRoot is called, the root is relative to the process's working directory.
    static std::filesystem::path root = "resources";
    return root;
}

// The path as it may be shown in a message: control characters made visible.
std::string Printable(std::string_view path) {
    std::string out;
    for (char c : path) {
        // The cast to unsigned char below keeps bytes from 0x80 up, such as those of UTF-8 text,
        // from counting as control characters where char is signed.
        if (c == '\0')
            out += "\\0";
        else if (static_cast<unsigned char>(c) < 0x20)
            out += '?';
        else
            out += c;
    }
    return out;
}

// Always throws, and CheckPath relies on that: front() is reached only with a non-empty path.
void Refuse(std::string_view path, const char* why) {
    throw ResourcePathError("resource path \"" + Printable(path) + "\" refused: " + why);
}
}  // namespace

void Resources::SetRoot(std::filesystem::path root) { Root() = std::move(root); }
const std::filesystem::path& Resources::root() { return Root(); }

void Resources::CheckPath(std::string_view path) {
    if (path.empty()) Refuse(path, "it is empty");
    if (path.find('\0') != std::string_view::npos) Refuse(path, "it holds a NUL character");
    if (path.find('\\') != std::string_view::npos) Refuse(path, "it holds a backslash");
    if (path.front() == '/') Refuse(path, "it is absolute");
    std::size_t start = 0;
    // The <= is what catches a trailing slash. For "a/" the first part is "a" and start becomes 2,
    // equal to the size, so one more turn finds the empty part. For "a/b" start ends at 4, past
    // the size of 3, and the loop stops.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty()) Refuse(path, "it has an empty part");
        if (part == "..") Refuse(path, "it leaves the resource folder");
        start = end + 1;
    }
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view path,
                                                         std::span<const std::string_view> extensions) {
    CheckPath(path);
    for (std::string_view extension : extensions) {
        // The extension is appended as text, not substituted, so "notes.v2" with ".txt" looks for
        // "notes.v2.txt".
        std::filesystem::path candidate = Root() / (std::string(path) + std::string(extension));
        std::error_code error;
        // With the error_code overload, a candidate that cannot be examined counts as absent and
        // the search goes on instead of throwing.
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    // Order decides when several files share a name: with both "a.txt" and "a.json" present, "a"
    // loads "a.txt".
    static constexpr std::array<std::string_view, 6> kTextExtensions{"", ".txt", ".json", ".bytes", ".xml", ".csv"};
    auto file = FindFile(path, kTextExtensions);
    if (!file) return std::nullopt;
    // Binary mode keeps the bytes as stored, with no line-ending translation.
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file sets the fail bit on `text`, but str() still gives an empty string, so it
    // stays distinct from the none of a missing file.
    text << in.rdbuf();
    return text.str();
}

const ObjectTemplate* Resources::LoadTemplate(std::string_view path) {
    CheckPath(path);
    return ObjectTemplates::Find(path);
}

}  // namespace engine
