// A backend that draws nothing and remembers what it was asked to draw, for unit tests: each
// frame's clears and draw commands (texture, blend, clip, vertices) in order. Read-backs give
// the last clear colour of the target.
#pragma once

#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine::render {

struct RecordedDraw {
    std::string texture;        // the texture's name; empty when untextured
    const Texture2D* texturePtr = nullptr;
    BlendMode blend = BlendMode::Alpha;
    std::optional<PixelRect> clip;
    std::vector<Vertex> vertices;  // three per triangle, in drawing order
    bool intoTarget = false;       // drawn into a render texture, not the frame

    // The smallest rectangle holding every vertex.
    Rect Bounds() const;
};

struct RecordedClear {
    Color color;
    std::optional<PixelRect> area;
    bool intoTarget = false;
};

class NullRenderBackend final : public RenderBackend {
public:
    NullRenderBackend(int width = 540, int height = 960) : width_(width), height_(height) {}

    int frameWidth() const override { return width_; }
    int frameHeight() const override { return height_; }
    void SetFrameSize(int width, int height) override { width_ = width; height_ = height; }
    void BeginFrame() override;
    void Clear(Color color, std::optional<PixelRect> area = std::nullopt) override;
    void Draw(const DrawList& list) override;
    void BeginTarget(Texture2D& target) override;
    void EndTarget() override;
    Image ReadPixels(std::optional<PixelRect> area = std::nullopt) override;
    void Present() override { ++presented_; }

    // What the last begun frame drew and cleared.
    const std::vector<RecordedDraw>& draws() const { return draws_; }
    const std::vector<RecordedClear>& clears() const { return clears_; }
    int framesBegun() const { return frames_; }
    int framesPresented() const { return presented_; }

private:
    int width_, height_;
    int frames_ = 0, presented_ = 0;
    Texture2D* target_ = nullptr;
    Color lastClear_ = Color::clear();
    Color targetClear_ = Color::clear();
    std::vector<RecordedDraw> draws_;
    std::vector<RecordedClear> clears_;
    std::vector<std::vector<Vertex>> spareVertices_;
};

}  // namespace engine::render
