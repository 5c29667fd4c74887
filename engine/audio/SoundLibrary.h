// Audio clips by extension-less resource path ("Sounds/SE/se_ButtonTap"). A WAV or OGG file at
// that path under the resource root wins; otherwise the synthesized catalogue (every *.json in
// <root>/sounds/, an object of path -> recipe) is rendered the first time the path is asked for.
// Folder names match without regard to case ("Sounds/VOICE/" is "Sounds/Voice/"); file names
// match exactly. A missing clip is null (a bare folder path too); a refused path (".." and the
// like) is null with an error.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"

namespace engine {

class SoundLibrary {
public:
    explicit SoundLibrary(std::filesystem::path root);

    // The library over the current resource root (made again when the root changes).
    static SoundLibrary& Shared();

    AudioClipPtr Load(std::string_view path);
    // The catalogue's recipe for a path, if any (folders matched without case).
    const SoundRecipe* FindRecipe(std::string_view path);
    const std::filesystem::path& root() const { return root_; }
    // How many clips have been made (decoded or synthesized) so far: a cached path costs nothing.
    int clipsMade() const { return clipsMade_; }

    // The key paths are compared by: folders lower-cased, the file name as written.
    static std::string FolderCaseKey(std::string_view path);

private:
    void LoadCatalogue();
    std::optional<std::filesystem::path> FindSoundFile(std::string_view path) const;
    AudioClipPtr MakeClip(std::string_view path);

    std::filesystem::path root_;
    bool catalogueLoaded_ = false;
    std::map<std::string, SoundRecipe> recipes_;
    std::map<std::string, AudioClipPtr> cache_;
    int clipsMade_ = 0;
};

}  // namespace engine
