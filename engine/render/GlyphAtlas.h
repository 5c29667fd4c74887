// The glyphs of one font face at one pixel size, each rendered once by SDL_ttf and packed into
// pages (textures of white pixels with the glyph's coverage in alpha) that texts draw their
// quads from; a rich-text colour is the quad's vertex colour. Every picture is trimmed to its
// ink, so a glyph is its advance, its ink's offset from the pen and a rectangle in a page.
//
// Pages never change size once made, so texture coordinates taken from them stay right for
// the rest of the run: a face's first page is sized by its pixel size (about a hundred Latin
// glyphs fit), each further page is twice as wide and high up to 1024 x 1024. A new glyph
// bumps its page's version, which makes backends upload it again.
//
// Not thread-safe; owned by the FontLibrary, which drops it with its face.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::render {

struct AtlasGlyph {
    int advance = 0;
    int page = -1;       // -1: no ink (a space, or a glyph SDL_ttf could not render)
    PixelRect rect;      // the ink in its page
    Rect uv;             // the same in texture coordinates
    int offsetX = 0;     // the ink's top-left from the pen position and the face's line top
    int offsetY = 0;
};

class GlyphAtlas {
public:
    static constexpr int kSmallestPage = 128;
    static constexpr int kLargestPage = 1024;
    static constexpr int kPadding = 1;  // clear pixels around each glyph, so filtering never bleeds

    GlyphAtlas(TTF_Font* font, int pixelSize);
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    TTF_Font* font() const { return font_; }
    int pixelSize() const { return pixelSize_; }
    int ascent() const { return ascent_; }
    int lineSkip() const { return lineSkip_; }

    // Whether the face has its own glyph for the character (remembered).
    bool Provides(char32_t c);
    // The glyph (as Glyph) when the face has its own for the character, else null. Inline for
    // the common case, a Latin character met before: layouts ask for every character.
    const AtlasGlyph* ProvidedGlyph(char32_t c) {
        if (c < ascii_.size() && ascii_[c].providedKnown && (ascii_[c].rendered || !ascii_[c].provided))
            return ascii_[c].provided ? &ascii_[c].glyph : nullptr;
        return FirstProvidedGlyph(c);
    }
    // The glyph, rendered into a page on first use (the face's missing-glyph box for a
    // character it lacks). The reference stays valid while the atlas lives.
    const AtlasGlyph& Glyph(char32_t c);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    const Texture2D& page(int index) const { return *pages_[static_cast<std::size_t>(index)]; }
    // Glyphs rendered so far (for tests of reuse).
    int glyphCount() const { return rendered_; }

private:
    struct Slot {
        bool providedKnown = false, provided = false, rendered = false;
        AtlasGlyph glyph;
    };
    struct Shelf {
        int y, height, x;
    };
    Slot& SlotFor(char32_t c);
    const AtlasGlyph* FirstProvidedGlyph(char32_t c);
    bool Provides(Slot& slot, char32_t c);
    const AtlasGlyph& Glyph(Slot& slot, char32_t c);
    void Render(char32_t c, AtlasGlyph& glyph);
    // A free rectangle of w x h (padding included) in the last page, or in a new one.
    std::pair<int, PixelRect> Place(int w, int h);
    void OpenPage(int side);

    TTF_Font* font_;
    int pixelSize_;
    int ascent_ = 0, lineSkip_ = 0;
    std::array<Slot, 128> ascii_{};
    std::unordered_map<char32_t, Slot> others_;
    std::vector<std::unique_ptr<Texture2D>> pages_;
    std::vector<Shelf> shelves_;  // of the last page
    int rendered_ = 0;
};

}  // namespace engine::render
