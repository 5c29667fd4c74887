// Cached text layouts as atlas glyph quads, and emitting them into draw lists.
#include "engine/render/TextQuads.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FontLibrary.h"
#include "engine/render/Texture2D.h"

namespace engine::render {

bool TextKey::Matches(std::string_view utf8, const TextSettings& settings) const {
    return fontGeneration_ == FontLibrary::Instance().generation() && settings_ == settings && text_ == utf8;
}

void TextKey::Set(std::string_view utf8, const TextSettings& settings) {
    text_.assign(utf8);
    settings_ = settings;
    fontGeneration_ = FontLibrary::Instance().generation();
}

bool TextQuads::Update(std::string_view utf8, const TextSettings& settings) {
    if (key_.Matches(utf8, settings)) return false;
    key_.Set(utf8, settings);
    LayoutText(utf8, settings, layout_);
    Build(layout_);
    return true;
}

void TextQuads::Build(const TextLayout& layout) {
    runs_.clear();
    const PixelRect bounds = PictureBounds(layout);
    size_ = {static_cast<float>(bounds.width), static_cast<float>(bounds.height)};
    // The storage only grows and is written field by field: a whole vertex built elsewhere and
    // copied in stalls the processor's store buffer, which doubled the cost of a layout.
    if (vertices_.size() < 4 * layout.glyphs.size()) vertices_.resize(4 * layout.glyphs.size());
    // The page of each quad, noted only once a second page turns up (most texts use one).
    thread_local std::vector<const Texture2D*> quadPages;
    quadPages.clear();
    const Texture2D* firstPage = nullptr;
    std::size_t quads = 0;
    Color lastColor = Color::clear();
    Rgba8 lastBytes{};
    Vertex* v = vertices_.data();
    for (const PlacedGlyph& placed : layout.glyphs) {
        if (!placed.glyph || !placed.glyph->page) continue;
        const PixelRect ink = InkRect(placed);
        const PixelRect drawn = Intersect(ink, bounds);
        if (drawn.width <= 0 || drawn.height <= 0) continue;
        const Texture2D& page = *placed.glyph->page;
        Rect uv = placed.glyph->uv;
        if (!(drawn == ink)) {  // cut by the box's edge
            const float side = static_cast<float>(page.width());
            uv = {static_cast<float>(placed.glyph->rect.x + drawn.x - ink.x) / side,
                  static_cast<float>(placed.glyph->rect.y + drawn.y - ink.y) / side,
                  static_cast<float>(drawn.width) / side, static_cast<float>(drawn.height) / side};
        }
        const Color& c = placed.color;
        if (c.r != lastColor.r || c.g != lastColor.g || c.b != lastColor.b || c.a != lastColor.a)
            lastColor = c, lastBytes = ToRgba8(c);
        const float x0 = static_cast<float>(drawn.x), y0 = static_cast<float>(drawn.y);
        const float x1 = x0 + static_cast<float>(drawn.width), y1 = y0 + static_cast<float>(drawn.height);
        v[0].position.x = x0, v[0].position.y = y0, v[0].uv.x = uv.xMin(), v[0].uv.y = uv.yMin();
        v[1].position.x = x1, v[1].position.y = y0, v[1].uv.x = uv.xMax(), v[1].uv.y = uv.yMin();
        v[2].position.x = x1, v[2].position.y = y1, v[2].uv.x = uv.xMax(), v[2].uv.y = uv.yMax();
        v[3].position.x = x0, v[3].position.y = y1, v[3].uv.x = uv.xMin(), v[3].uv.y = uv.yMax();
        v[0].color = v[1].color = v[2].color = v[3].color = lastBytes;
        v += 4;
        if (!firstPage) firstPage = &page;
        if (&page != firstPage && quadPages.empty()) quadPages.assign(quads, firstPage);
        if (!quadPages.empty()) quadPages.push_back(&page);
        ++quads;
    }
    vertexCount_ = static_cast<std::size_t>(v - vertices_.data());
    if (quadPages.empty()) {
        if (firstPage) runs_.push_back({firstPage, 0, quads});
        return;
    }
    // Quads of one page follow each other (pages in the order the text first uses them), so
    // a text mixing faces draws in as few batches as it has pages.
    for (const Texture2D* page : quadPages)
        if (std::none_of(runs_.begin(), runs_.end(), [page](const PageRun& r) { return r.page == page; }))
            runs_.push_back({page, 0, 0});
    thread_local std::vector<Vertex> unsorted;
    unsorted.assign(vertices_.begin(), vertices_.begin() + static_cast<std::ptrdiff_t>(vertexCount_));
    Vertex* out = vertices_.data();
    for (PageRun& run : runs_) {
        run.firstQuad = static_cast<std::size_t>(out - vertices_.data()) / 4;
        for (std::size_t q = 0; q < quadPages.size(); ++q)
            if (quadPages[q] == run.page) out = std::copy_n(unsorted.data() + 4 * q, 4, out);
        run.quadCount = static_cast<std::size_t>(out - vertices_.data()) / 4 - run.firstQuad;
    }
}

void TextQuads::Draw(DrawList& list, Vector2 origin, Vector2 right, Vector2 down, Color tint, BlendMode blend) const {
    const Rgba8 t = ToRgba8(tint);
    if (vertexCount_ == 0 || t.a == 0) return;
    constexpr float kNear = 1e-3f;
    const bool upright = std::fabs(right.x - 1.f) < kNear && std::fabs(right.y) < kNear && std::fabs(down.x) < kNear &&
                         std::fabs(down.y - 1.f) < kNear;
    if (upright) origin = {std::round(origin.x), std::round(origin.y)};
    const bool untinted = t == Rgba8{255, 255, 255, 255};
    for (const PageRun& run : runs_) {
        std::span<Vertex> drawn =
            list.AddQuads(run.page, {vertices_.data() + 4 * run.firstQuad, 4 * run.quadCount}, blend);
        // Placed and tinted in one pass; the four corners of a glyph share its colour, so it is
        // tinted once a glyph.
        for (std::size_t q = 0; q < drawn.size(); q += 4) {
            Vertex* quad = drawn.data() + q;
            if (upright) {
                for (int k = 0; k < 4; ++k) quad[k].position = origin + quad[k].position;
            } else {
                for (int k = 0; k < 4; ++k)
                    quad[k].position = origin + right * quad[k].position.x + down * quad[k].position.y;
            }
            if (untinted) continue;
            const Rgba8 c = Modulate(quad[0].color, t);
            quad[0].color = quad[1].color = quad[2].color = quad[3].color = c;
        }
    }
}

Vector2 TextMeasure::Get(std::string_view utf8, const TextSettings& settings) {
    if (key_.Matches(utf8, settings)) return size_;
    key_.Set(utf8, settings);
    thread_local TextLayout scratch;
    LayoutText(utf8, settings, scratch);
    size_ = scratch.preferredSize;
    return size_;
}

}  // namespace engine::render
