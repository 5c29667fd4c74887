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
    quads_.clear();
    const PixelRect bounds = PictureBounds(layout);
    size_ = {static_cast<float>(bounds.width), static_cast<float>(bounds.height)};
    thread_local std::vector<const Texture2D*> pages;  // in the order the text first uses them
    pages.clear();
    for (const PlacedGlyph& placed : layout.glyphs) {
        if (!placed.glyph || placed.glyph->page < 0) continue;
        const PixelRect ink = InkRect(placed);
        const PixelRect drawn = Intersect(ink, bounds);
        if (drawn.width <= 0 || drawn.height <= 0) continue;
        const Texture2D& page = placed.atlas->page(placed.glyph->page);
        const float pw = static_cast<float>(page.width()), ph = static_cast<float>(page.height());
        const Rect uv{static_cast<float>(placed.glyph->rect.x + drawn.x - ink.x) / pw,
                      static_cast<float>(placed.glyph->rect.y + drawn.y - ink.y) / ph,
                      static_cast<float>(drawn.width) / pw, static_cast<float>(drawn.height) / ph};
        quads_.push_back({{static_cast<float>(drawn.x), static_cast<float>(drawn.y), static_cast<float>(drawn.width),
                           static_cast<float>(drawn.height)},
                          uv, &page, ToRgba8(placed.color)});
        if (std::find(pages.begin(), pages.end(), &page) == pages.end()) pages.push_back(&page);
    }
    // Quads of one page follow each other, so a text mixing faces draws in as few batches as
    // it has pages.
    if (pages.size() > 1) {
        auto rank = [](const Texture2D* page) { return std::find(pages.begin(), pages.end(), page) - pages.begin(); };
        std::stable_sort(quads_.begin(), quads_.end(),
                         [&](const GlyphQuad& a, const GlyphQuad& b) { return rank(a.page) < rank(b.page); });
    }
}

void TextQuads::Draw(DrawList& list, Vector2 origin, Vector2 right, Vector2 down, Color tint, BlendMode blend) const {
    const Rgba8 t = ToRgba8(tint);
    if (quads_.empty() || t.a == 0) return;
    constexpr float kNear = 1e-3f;
    if (std::fabs(right.x - 1.f) < kNear && std::fabs(right.y) < kNear && std::fabs(down.x) < kNear &&
        std::fabs(down.y - 1.f) < kNear) {
        right = {1.f, 0.f};
        down = {0.f, 1.f};
        origin = {std::round(origin.x), std::round(origin.y)};
    }
    for (std::size_t begin = 0, end = 0; begin < quads_.size(); begin = end) {
        const Texture2D* page = quads_[begin].page;
        for (end = begin + 1; end < quads_.size() && quads_[end].page == page;) ++end;
        Vertex* out = list.AddQuads(page, end - begin, blend).data();
        for (std::size_t i = begin; i < end; ++i, out += 4) {
            const GlyphQuad& q = quads_[i];
            const Vector2 topLeft = origin + right * q.rect.x + down * q.rect.y;
            const Vector2 across = right * q.rect.width, downwards = down * q.rect.height;
            const Rgba8 c{MulByte(q.color.r, t.r), MulByte(q.color.g, t.g), MulByte(q.color.b, t.b), MulByte(q.color.a, t.a)};
            out[0] = {topLeft, c, {q.uv.xMin(), q.uv.yMin()}};
            out[1] = {topLeft + across, c, {q.uv.xMax(), q.uv.yMin()}};
            out[2] = {topLeft + across + downwards, c, {q.uv.xMax(), q.uv.yMax()}};
            out[3] = {topLeft + downwards, c, {q.uv.xMin(), q.uv.yMax()}};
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
