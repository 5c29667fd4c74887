// A text laid out once into quads of atlas glyphs and kept until its text, settings or the
// fonts change, so a text that stays the same costs only the emitting of its quads each frame.
// The UI's Text and the world's TextMesh draw through it; the quads land where RasterizeText
// would put the same glyphs in its picture, cut to the same box.
//
//   render::TextQuads label;
//   label.Update("Coins <color=#d04020ff>120</color>", settings);  // lays out when changed
//   label.Draw(list, topLeft, {1, 0}, {0, 1}, Color::white());     // one pixel per pixel
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/TextRasterizer.h"

namespace engine::render {

// What a cached result was made from: a text, its settings and the fonts of the time.
class TextKey {
public:
    bool Matches(std::string_view utf8, const TextSettings& settings) const;
    void Set(std::string_view utf8, const TextSettings& settings);

private:
    std::string text_;
    TextSettings settings_;
    std::uint64_t fontGeneration_ = 0;  // 0: nothing cached yet
};

class TextQuads {
public:
    // Lays the text out when it or its settings changed since the last call; true when it did.
    bool Update(std::string_view utf8, const TextSettings& settings);

    // The box in whole pixels (RasterizeText's picture size), and how many glyph quads lie in it.
    Vector2 size() const { return size_; }
    std::size_t quadCount() const { return vertexCount_ / 4; }
    bool empty() const { return vertexCount_ == 0; }

    // Adds the quads to the list: the text's pixel (x, y) goes to origin + x * right + y * down
    // in target pixels. Drawn one to one and upright, the box starts on a whole pixel, so the
    // glyphs stay as sharp as their pictures. Vertex colours are each glyph's colour x tint.
    void Draw(DrawList& list, Vector2 origin, Vector2 right, Vector2 down, Color tint,
              BlendMode blend = BlendMode::Alpha) const;

private:
    struct PageRun {
        const Texture2D* page;
        std::size_t firstQuad, quadCount;
    };
    void Build(const TextLayout& layout);

    TextKey key_;
    TextLayout layout_;  // kept for its storage
    Vector2 size_;
    std::vector<Vertex> vertices_;  // four a glyph, in the text's pixels, grouped by page
    std::size_t vertexCount_ = 0;   // in use; the storage beyond is kept for longer texts
    std::vector<PageRun> runs_;
};

// A text's preferred size, measured again only when its text or settings change.
class TextMeasure {
public:
    Vector2 Get(std::string_view utf8, const TextSettings& settings);

private:
    TextKey key_;
    Vector2 size_;
};

}  // namespace engine::render
