// The glyphs of one font face at one pixel size, each rendered once by SDL_ttf into the shared
// glyph pages that texts draw their quads from; a rich-text colour is the quad's vertex colour.
// Every picture is trimmed to its ink, so a glyph is its advance, its ink's offset from the
// pen and a rectangle in a page.
//
// Not thread-safe; owned by the FontLibrary, which drops it with its face.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/GlyphPages.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::render {

struct AtlasGlyph {
    int advance = 0;
    const Texture2D* page = nullptr;  // null: no ink (a space, or a glyph SDL_ttf could not render)
    PixelRect rect;      // the ink in its page
    Rect uv;             // the same in texture coordinates
    int offsetX = 0;     // the ink's top-left from the pen position and the face's line top
    int offsetY = 0;
};

class GlyphAtlas {
public:
    GlyphAtlas(TTF_Font* font, int pixelSize, GlyphPages& pages);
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
        return LookUpProvidedGlyph(c);
    }
    // The glyph, rendered into a page on first use (the face's missing-glyph box for a
    // character it lacks). The reference stays valid while the atlas lives.
    const AtlasGlyph& Glyph(char32_t c);

    // Glyphs rendered so far (for tests of reuse).
    int glyphCount() const { return rendered_; }

private:
    struct Slot {
        bool providedKnown = false, provided = false, rendered = false;
        AtlasGlyph glyph;
    };
    Slot& SlotFor(char32_t c);
    const AtlasGlyph* LookUpProvidedGlyph(char32_t c);
    bool Provides(Slot& slot, char32_t c);
    const AtlasGlyph& Glyph(Slot& slot, char32_t c);
    void Render(char32_t c, AtlasGlyph& glyph);

    TTF_Font* font_;
    int pixelSize_;
    int ascent_ = 0, lineSkip_ = 0;
    std::array<Slot, 128> ascii_{};
    std::unordered_map<char32_t, Slot> others_;
    GlyphPages& pages_;
    int rendered_ = 0;
};

}  // namespace engine::render
