// Font discovery and the faces and atlases opened over SDL2_ttf.
#include "engine/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <system_error>

#include "engine/base/Log.h"

namespace engine::render {

namespace {
// Finds the font files, opens each face once per pixel size and picks the atlas that can draw a
// given character. Requests come down to Atlas, which answers from its cache or gets a path from
// FileFor and opens it; failures are cached like successes. Chooser adds the fallback from the
// wanted face to the Japanese one. Dropping everything goes through CloseAll, after which atlas
// and font pointers handed out earlier are dead.
const char* FileName(FontFace face) {
    switch (face) {
        case FontFace::Regular: return "DejaVuSans.ttf";
        case FontFace::Bold: return "DejaVuSans-Bold.ttf";
        case FontFace::Japanese: return "ipag.ttf";
    }
    return "DejaVuSans.ttf";
}
}  // namespace

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : folders_{"/usr/share/fonts"} {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error(std::string("Fonts: SDL_ttf did not start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() { CloseAll(); }

void FontLibrary::CloseAll() {
    // The fonts are closed while the atlases that hold their pointers still exist, and only if
    // SDL_ttf is still running, as it may have been shut down before this static object is
    // destroyed.
    if (TTF_WasInit())
        for (auto& atlas : opened_) TTF_CloseFont(atlas->font());
    opened_.clear();
    atlases_.clear();
    // The atlases were built on the old pages, so they are cleared before the pages are replaced.
    pages_ = std::make_unique<GlyphPages>();
    ++generation_;
}

void FontLibrary::SetSearchFolders(std::vector<std::filesystem::path> folders) {
    CloseAll();
    files_.clear();
    folders_ = std::move(folders);
    reportedMissing_ = false;
}

// The first match in folder order wins. An empty path is remembered as well, so a missing file is
// not searched for again until the folders change.
std::filesystem::path FontLibrary::FileFor(FontFace face) {
    auto known = files_.find(face);
    if (known != files_.end()) return known->second;
    std::filesystem::path found;
    for (const auto& folder : folders_) {
        // With an error code, a missing or unreadable folder ends its own search instead of
        // throwing, and the next folder is tried.
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->path().filename() == FileName(face)) {
                found = it->path();
                break;
            }
        if (!found.empty()) break;
    }
    files_[face] = found;
    return found;
}

GlyphAtlas* FontLibrary::Atlas(FontFace face, int pixelSize) {
    // Clamping comes before the key is made, so requests for 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(face, pixelSize);
    auto it = atlases_.find(key);
    if (it != atlases_.end()) return it->second;
    GlyphAtlas* atlas = nullptr;
    std::filesystem::path file = FileFor(face);
    if (!file.empty()) {
        if (TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize))
            atlas = opened_.emplace_back(std::make_unique<GlyphAtlas>(font, pixelSize, *pages_)).get();
        else
            Log::Error("Fonts: cannot open " + file.string() + ": " + TTF_GetError());
    }
    // The regular atlas is then stored under the bold key too. Only opened_ owns atlases, so the
    // shared one is still closed just once.
    if (!atlas && face == FontFace::Bold) atlas = Atlas(FontFace::Regular, pixelSize);
    atlases_[key] = atlas;
    return atlas;
}

TTF_Font* FontLibrary::Face(FontFace face, int pixelSize) {
    GlyphAtlas* atlas = Atlas(face, pixelSize);
    return atlas ? atlas->font() : nullptr;
}

bool FontLibrary::HasGlyph(FontFace face, char32_t c) {
    GlyphAtlas* atlas = Atlas(face, 16);
    return atlas && atlas->Provides(c);
}

TTF_Font* FontLibrary::FaceFor(char32_t c, FontFace wanted, int pixelSize) {
    GlyphAtlas* atlas = Chooser(*this, wanted, pixelSize).For(c).atlas;
    return atlas ? atlas->font() : nullptr;
}

FontLibrary::Chooser::Chooser(FontLibrary& fonts, FontFace wanted, int pixelSize)
    : fonts_(fonts), pixelSize_(pixelSize), wanted_(fonts.Atlas(wanted, pixelSize)) {}

FontLibrary::Chooser::Choice FontLibrary::Chooser::Fallback(char32_t c) {
    // A separate flag is needed because a null japanese_ can also mean that opening was tried and
    // failed.
    if (!japaneseOpened_) {
        japanese_ = fonts_.Atlas(FontFace::Japanese, pixelSize_);
        japaneseOpened_ = true;
    }
    if (japanese_)
        if (const AtlasGlyph* glyph = japanese_->ProvidedGlyph(c)) return {japanese_, glyph};
    if (!wanted_ && !japanese_ && !fonts_.reportedMissing_) {
        fonts_.reportedMissing_ = true;
        Log::Error("Fonts: no font file found (install fonts-dejavu-core and fonts-ipafont-gothic)");
    }
    // Neither face provides the character, so Glyph is asked without that check and gives whatever
    // the font renders in its place.
    GlyphAtlas* fallback = wanted_ ? wanted_ : japanese_;
    return {fallback, fallback ? &fallback->Glyph(c) : nullptr};
}

}  // namespace engine::render
