// Sound lookup: file first (case-blind folders), then the synthesized catalogue; clips cached.
#include "engine/audio/SoundLibrary.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioFileDecoder.h"
#include "engine/audio/SoundSynth.h"
#include "engine/base/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Resolves a resource path to a clip and remembers the answer. Load checks the path, looks in the
// cache under the folder-case key, and on a miss tries a sound file, then a catalogue recipe
// rendered to mono. The catalogue is read on the first recipe lookup, so a path served by a file
// doesn't need it. Files are found by walking the path one folder at a time, because folder case
// is ignored while the file name must match.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The entry of `dir` whose name equals `name`, ignoring case when asked; exact names first.
std::optional<fs::path> FindEntry(const fs::path& dir, std::string_view name, bool ignoreCase) {
    std::error_code ec;
    fs::path exact = dir / std::string(name);
    if (fs::exists(exact, ec)) return exact;
    if (!ignoreCase) return std::nullopt;
    const std::string wanted = Lower(name);
    // A folder that can't be opened sets ec, so the loop is skipped and the result is empty, with
    // no exception.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (Lower(it->path().filename().string()) == wanted) return it->path();
    return std::nullopt;
}

}  // namespace

SoundLibrary::SoundLibrary(fs::path root) : root_(std::move(root)) {}

SoundLibrary& SoundLibrary::Shared() {
    static std::unique_ptr<SoundLibrary> shared;
    // A changed root replaces the library with its cache and recipes, so references and recipe
    // pointers from the old one must not be kept.
    if (!shared || shared->root() != Resources::root()) shared = std::make_unique<SoundLibrary>(Resources::root());
    return *shared;
}

std::string SoundLibrary::FolderCaseKey(std::string_view path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string_view::npos) return std::string(path);
    // "Sounds/VOICE/Hi" becomes "sounds/voice/Hi".
    return Lower(path.substr(0, slash + 1)) + std::string(path.substr(slash + 1));
}

void SoundLibrary::LoadCatalogue() {
    // Set before the early return, so a missing folder is not searched for again on every lookup.
    catalogueLoaded_ = true;
    std::error_code ec;
    auto folder = FindEntry(root_, "sounds", true);
    if (!folder || !fs::is_directory(*folder, ec)) return;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    // Directory order is unspecified; sorting makes the result repeatable when two files define
    // the same path, as the later name then overwrites the earlier.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file);
        // With exceptions off, a syntax error gives a discarded value, and only that file is
        // skipped.
        nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            Log::Error(fmt::format("sound catalogue {}: not a JSON object", file.filename().string()));
            continue;
        }
        for (auto& [path, recipe] : json.items()) {
            try {
                recipes_.insert_or_assign(FolderCaseKey(path), SoundRecipe::FromJson(recipe));
            } catch (const SoundRecipeError& e) {
                Log::Error(fmt::format("sound catalogue {}: \"{}\": {}", file.filename().string(), path, e.what()));
            }
        }
    }
}

const SoundRecipe* SoundLibrary::FindRecipe(std::string_view path) {
    if (!catalogueLoaded_) LoadCatalogue();
    auto it = recipes_.find(FolderCaseKey(path));
    // Map entries don't move and the catalogue loads once, so the pointer stays valid as long as
    // the library.
    return it == recipes_.end() ? nullptr : &it->second;
}

std::optional<fs::path> SoundLibrary::FindSoundFile(std::string_view path) const {
    fs::path dir = root_;
    std::string_view rest = path;
    // For "Sounds/SE/tap" this runs twice, entering the two folders and leaving "tap" in rest.
    for (auto slash = rest.find('/'); slash != std::string_view::npos; slash = rest.find('/')) {
        auto next = FindEntry(dir, rest.substr(0, slash), true);
        if (!next) return std::nullopt;
        dir = *next;
        rest.remove_prefix(slash + 1);
    }
    // With both present, the WAV wins over the OGG.
    for (std::string_view extension : {".wav", ".ogg"})
        if (auto file = FindEntry(dir, std::string(rest) + std::string(extension), false)) return file;
    return std::nullopt;
}

AudioClipPtr SoundLibrary::MakeClip(std::string_view path) {
    if (auto file = FindSoundFile(path)) {
        ++clipsMade_;
        // A file that fails to decode falls through to the recipe for the same path.
        if (auto clip = DecodeAudioFile(*file)) return clip;
    }
    if (const SoundRecipe* recipe = FindRecipe(path)) {
        ++clipsMade_;
        return std::make_shared<AudioClip>(AudioClip::NameFromPath(path), SoundSynth::kSampleRate, 1,
                                           SoundSynth::Render(*recipe));
    }
    return nullptr;
}

AudioClipPtr SoundLibrary::Load(std::string_view path) {
    // A folder with no file name (a trigger whose file name was left empty) is simply no clip.
    if (path.empty() || path.back() == '/') return nullptr;
    try {
        Resources::CheckPath(path);
    } catch (const ResourcePathError& e) {
        Log::Error(fmt::format("audio clip \"{}\" refused: {}", path, e.what()));
        return nullptr;
    }
    const std::string key = FolderCaseKey(path);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    AudioClipPtr clip = MakeClip(path);
    // Null is cached too, so a missing sound is searched for once, and a file added later is not
    // noticed.
    cache_.emplace(key, clip);
    return clip;
}

}  // namespace engine
