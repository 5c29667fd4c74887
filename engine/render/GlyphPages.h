// The pages every glyph atlas packs its glyph pictures into: textures of white pixels with the
// coverage in alpha, shared by all faces and sizes, so a text mixing Latin and Japanese draws
// from one texture and a size used for a moment (a text scaled by an animation) costs only its
// few glyphs, not a page of its own.
//
// A page never changes size once made, so texture coordinates taken from it stay right for the
// rest of the run: the first page is 512 x 512 (the glyphs a screen of the game shows fit),
// further ones 1024 x 1024; a picture larger than that gets a page of its size. Pictures are
// packed on shelves of similar heights with a clear pixel between them, so filtering never
// bleeds one glyph into the next. Writing a picture bumps its page's version, which makes
// backends upload the page again.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"

namespace engine::render {

class GlyphPages {
public:
    static constexpr int kFirstPage = 512;
    static constexpr int kLargestPage = 1024;
    static constexpr int kPadding = 1;

    struct Placement {
        Texture2D* page;
        PixelRect rect;  // where the picture goes, its padding not included
    };
    // Room for a picture of w x h pixels in the newest page, or in a new one.
    Placement Place(int w, int h);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    const Texture2D& page(int index) const { return *pages_[static_cast<std::size_t>(index)]; }

private:
    struct Shelf {
        int y, height, x;
    };
    void Open(int side);

    std::vector<std::unique_ptr<Texture2D>> pages_;
    std::vector<Shelf> shelves_;  // of the newest page
};

}  // namespace engine::render
