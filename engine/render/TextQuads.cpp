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
    vertices_.clear();
    runs_.clear();
    const PixelRect bounds = PictureBounds(layout);
    size_ = {static_cast<float>(bounds.width), static_cast<float>(bounds.height)};
    thread_local std::vector<const Texture2D*> quadPages;  // the page of each quad
    quadPages.clear();
    Color lastColor = Color::clear();
    Rgba8 lastBytes{};
    vertices_.reserve(4 * layout.glyphs.size());
    for (const PlacedGlyph& placed : layout.glyphs) {
        if (!placed.glyph || placed.glyph->page < 0) continue;
        const PixelRect ink = InkRect(placed);
        const PixelRect drawn = Intersect(ink, bounds);
        if (drawn.width <= 0 || drawn.height <= 0) continue;
        const Texture2D& page = placed.atlas->page(placed.glyph->page);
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
        // Built in place: whole temporaries copied in stall the store buffer, twice as slow.
        vertices_.emplace_back(Vector2{x0, y0}, lastBytes, Vector2{uv.xMin(), uv.yMin()});
        vertices_.emplace_back(Vector2{x1, y0}, lastBytes, Vector2{uv.xMax(), uv.yMin()});
        vertices_.emplace_back(Vector2{x1, y1}, lastBytes, Vector2{uv.xMax(), uv.yMax()});
        vertices_.emplace_back(Vector2{x0, y1}, lastBytes, Vector2{uv.xMin(), uv.yMax()});
        quadPages.push_back(&page);
    }
    // Quads of one page follow each other (pages in the order the text first uses them), so
    // a text mixing faces draws in as few batches as it has pages.
    for (std::size_t q = 0; q < quadPages.size(); ++q)
        if (runs_.empty() || runs_.back().page != quadPages[q]) {
            auto known = std::find_if(runs_.begin(), runs_.end(), [&](const PageRun& r) { return r.page == quadPages[q]; });
            if (known == runs_.end()) runs_.push_back({quadPages[q], 0, 0});
        }
    if (runs_.size() > 1) {
        thread_local std::vector<Vertex> grouped;
        grouped.clear();
        for (PageRun& run : runs_) {
            run.firstQuad = grouped.size() / 4;
            for (std::size_t q = 0; q < quadPages.size(); ++q)
                if (quadPages[q] == run.page) grouped.insert(grouped.end(), vertices_.begin() + 4 * q, vertices_.begin() + 4 * q + 4);
            run.quadCount = grouped.size() / 4 - run.firstQuad;
        }
        vertices_.swap(grouped);
    } else if (!runs_.empty()) {
        runs_[0].quadCount = quadPages.size();
    }
}

void TextQuads::Draw(DrawList& list, Vector2 origin, Vector2 right, Vector2 down, Color tint, BlendMode blend) const {
    const Rgba8 t = ToRgba8(tint);
    if (vertices_.empty() || t.a == 0) return;
    constexpr float kNear = 1e-3f;
    const bool upright = std::fabs(right.x - 1.f) < kNear && std::fabs(right.y) < kNear && std::fabs(down.x) < kNear &&
                         std::fabs(down.y - 1.f) < kNear;
    if (upright) origin = {std::round(origin.x), std::round(origin.y)};
    const bool untinted = t == Rgba8{255, 255, 255, 255};
    for (const PageRun& run : runs_) {
        std::span<Vertex> drawn =
            list.AddQuads(run.page, {vertices_.data() + 4 * run.firstQuad, 4 * run.quadCount}, blend);
        for (Vertex& v : drawn) {
            v.position = upright ? origin + v.position : origin + right * v.position.x + down * v.position.y;
            if (!untinted)
                v.color = {MulByte(v.color.r, t.r), MulByte(v.color.g, t.g), MulByte(v.color.b, t.b), MulByte(v.color.a, t.a)};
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
