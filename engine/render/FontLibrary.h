// The fonts texts are drawn with: DejaVu Sans (regular and bold) for Latin, IPA Gothic for kana,
// kanji and full-width forms, found under /usr/share/fonts (or the folders set here). Opened
// faces are cached per pixel size; rendered glyphs are cached per face, size and character.
// Without any font file the texts draw nothing and one error is logged.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Image.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::render {

enum class FontFace { Regular = 0, Bold = 1, Japanese = 2 };

// A rendered glyph: white with coverage in alpha, placed with its top-left at the pen position
// and the line's top minus (ascent of this face - ascent of the line).
struct GlyphImage {
    Image image;
    int advance = 0;
};

class FontLibrary {
public:
    static FontLibrary& Instance();
    ~FontLibrary();

    // Folders searched (recursively) for the font files; /usr/share/fonts by default.
    void SetSearchFolders(std::vector<std::filesystem::path> folders);
    // The face, or null when its file is missing. Sizes are clamped to 1..512 pixels.
    TTF_Font* Face(FontFace face, int pixelSize);
    // The face that draws this character: the wanted Latin face, else the Japanese one, else
    // the wanted face (which shows its missing-glyph box). Null when no font exists at all.
    TTF_Font* FaceFor(char32_t c, FontFace wanted, int pixelSize);
    bool HasGlyph(FontFace face, char32_t c);
    const GlyphImage& Glyph(TTF_Font* font, char32_t c);
    int Ascent(TTF_Font* font) const;
    int LineSkip(TTF_Font* font) const;

private:
    FontLibrary();
    std::filesystem::path FileFor(FontFace face);

    std::vector<std::filesystem::path> folders_;
    std::map<FontFace, std::filesystem::path> files_;
    std::map<std::pair<FontFace, int>, TTF_Font*> faces_;
    std::map<std::pair<TTF_Font*, char32_t>, GlyphImage> glyphs_;
    bool reportedMissing_ = false;
};

}  // namespace engine::render
