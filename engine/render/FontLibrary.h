// The fonts texts are drawn with: DejaVu Sans (regular and bold) for Latin, IPA Gothic for kana,
// kanji and full-width forms, found under /usr/share/fonts (or the folders set here). Opened
// faces are kept per pixel size, each with the glyph atlas its glyphs are rendered into (all
// atlases share one set of glyph pages).
// Without any font file the texts draw nothing and one error is logged.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/GlyphAtlas.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::render {

enum class FontFace { Regular = 0, Bold = 1, Japanese = 2 };

class FontLibrary {
public:
    static FontLibrary& Instance();
    ~FontLibrary();

    // Folders searched (recursively) for the font files; /usr/share/fonts by default. Drops
    // every face and atlas opened so far.
    void SetSearchFolders(std::vector<std::filesystem::path> folders);
    // The face's glyph atlas at this size (the regular face's when the bold file is missing),
    // or null when its file is missing. Sizes are clamped to 1..512 pixels. Valid until the
    // search folders change.
    GlyphAtlas* Atlas(FontFace face, int pixelSize);
    // The face, or null when its file is missing.
    TTF_Font* Face(FontFace face, int pixelSize);
    // The face that draws this character: the wanted Latin face, else the Japanese one, else
    // the wanted face (which shows its missing-glyph box). Null when no font exists at all.
    TTF_Font* FaceFor(char32_t c, FontFace wanted, int pixelSize);
    bool HasGlyph(FontFace face, char32_t c);
    // Moves on whenever faces and atlases are dropped: glyphs laid out before are gone.
    std::uint64_t generation() const { return generation_; }
    const GlyphPages& pages() const { return *pages_; }

    // Picks the atlas for each character of one text (as FaceFor does), opening the Japanese
    // face only when a character needs it.
    class Chooser {
    public:
        Chooser(FontLibrary& fonts, FontFace wanted, int pixelSize);
        struct Choice {
            GlyphAtlas* atlas;  // null when no font exists at all
            const AtlasGlyph* glyph;
        };
        Choice For(char32_t c) {
            if (wanted_)
                if (const AtlasGlyph* glyph = wanted_->ProvidedGlyph(c)) return {wanted_, glyph};
            return Fallback(c);
        }
        GlyphAtlas* wanted() const { return wanted_; }

    private:
        Choice Fallback(char32_t c);

        FontLibrary& fonts_;
        int pixelSize_;
        GlyphAtlas* wanted_;
        GlyphAtlas* japanese_ = nullptr;
        bool japaneseOpened_ = false;
    };

private:
    FontLibrary();
    std::filesystem::path FileFor(FontFace face);
    void CloseAll();

    std::vector<std::filesystem::path> folders_;
    std::map<FontFace, std::filesystem::path> files_;
    std::map<std::pair<FontFace, int>, GlyphAtlas*> atlases_;  // null: no file for the face
    std::vector<std::unique_ptr<GlyphAtlas>> opened_;
    std::unique_ptr<GlyphPages> pages_ = std::make_unique<GlyphPages>();
    std::uint64_t generation_ = 1;
    bool reportedMissing_ = false;
};

}  // namespace engine::render
