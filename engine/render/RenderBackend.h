// What the renderer needs of a drawing backend: a frame of a given size that is cleared and
// drawn into, textures used as render targets (read back into their pixels when done), the
// frame read back as a picture, and presenting. Backends: SdlRenderBackend (a window, or a
// software frame for headless capture) and NullRenderBackend (records what was drawn, for tests).
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine {
class Texture2D;
}

namespace engine::render {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // The frame (the rendering resolution, which the window scales to fit).
    virtual int frameWidth() const = 0;
    virtual int frameHeight() const = 0;
    // Takes effect at once; callers change it between frames.
    virtual void SetFrameSize(int width, int height) = 0;

    virtual void BeginFrame() = 0;
    // Clears the whole current target, or only `area` of it.
    virtual void Clear(Color color, std::optional<PixelRect> area = std::nullopt) = 0;
    virtual void Draw(const DrawList& list) = 0;

    // Draws into the texture instead of the frame until EndTarget, which copies the result into
    // the texture's pixels (so it can be drawn and read like any texture). Targets do not nest.
    virtual void BeginTarget(Texture2D& target) = 0;
    virtual void EndTarget() = 0;

    // The current target's pixels (all of them, or `area`), top row first.
    virtual Image ReadPixels(std::optional<PixelRect> area = std::nullopt) = 0;
    // Shows the frame (a no-op without a window).
    virtual void Present() = 0;
};

}  // namespace engine::render
