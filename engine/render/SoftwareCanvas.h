// The software drawing of draw lists into ARGB8888 pictures: the SDL backend's offscreen frame
// and render targets, and its frame in windows without an accelerated renderer. Upright quads of
// one colour (sprites, UI panels and their slices, text) are copied pixel for pixel from
// copies kept at their on-screen size; turned, sheared or shaded quads and all other triangles
// go through the span rasteriser (a turned sprite that is drawn smaller than its picture is
// first scaled down, so it is sampled at about one texel a pixel). Clip rectangles cut pixels,
// not shapes. Copied rectangles have their corners rounded to whole pixels, so neighbouring
// pieces of a sliced sprite meet exactly; rasterised shapes keep their exact corners.
#pragma once

#include <cstddef>
#include <span>

#include "engine/render/ArgbImage.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScaledTextureCache.h"
#include "engine/render/Texture2D.h"

namespace engine::render {

class SoftwareCanvas {
public:
    SoftwareCanvas();

    // Once a frame: forgets the copies of textures that are gone.
    void BeginFrame() { cache_.BeginFrame(); }
    void Draw(const DrawList& list, ArgbImage& target);
    // What was drawn into a render target, kept as the copy of its texture's new version.
    void AdoptCopy(const Texture2D& texture, ArgbImage pixels) { cache_.Adopt(texture, std::move(pixels)); }

    // Textures copied for drawing (the white one for untextured triangles included).
    std::size_t copyCount() const { return cache_.copyCount(); }
    const ScaledTextureCache& cache() const { return cache_; }

private:
    struct Command;
    bool DrawQuad(const Command& command, int first);
    void DrawTriangles(const Command& command, std::span<const int> indices);

    ScaledTextureCache cache_;
    Texture2D white_;
};

}  // namespace engine::render
