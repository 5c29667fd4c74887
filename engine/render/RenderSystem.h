// The renderer of a running game: each frame (the frame loop's Render phase) it draws every
// camera in depth order (cameras with a target texture first), each with its renderers sorted
// by layer, order and distance, the overlays attached to it and its outline glow; then the
// screen overlays (screen-space canvases) by sort order; then the cameras marked to draw over
// the screen overlays; then what was queued with DrawOnScreen; then the full-screen tint; then
// presents. Drawn on demand (headless runs), only the frames asked for reach the backend. One
// exists at a time; it hooks itself into the current
// runtime when made and unhooks when destroyed.
//
//   render::NullRenderBackend backend;          // or SdlRenderBackend::CreateHeadless()
//   RenderSystem renderer(backend);
//   auto id = RenderSystem::AddOverlay(canvasSortOrder, [](render::DrawList& list, const OverlayContext& c) {...});
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Renderer;
class Runtime;
struct RenderContext;

struct OverlayId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(OverlayId, OverlayId) = default;
};

struct OverlayContext {
    int targetWidth = 0, targetHeight = 0;  // pixels of what is drawn into
    const Camera* camera = nullptr;         // null for screen overlays
    render::PixelRect viewport;             // the camera's viewport, or the whole screen
};

using OverlayDraw = std::function<void(render::DrawList&, const OverlayContext&)>;

class RenderSystem {
public:
    explicit RenderSystem(render::RenderBackend& backend);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    static RenderSystem* Current();
    render::RenderBackend& backend() { return backend_; }

    // One frame's drawing; the frame loop calls it in the Render phase.
    void RenderFrame();
    // Draws one camera now into its target texture or the frame.
    void RenderCamera(Camera& camera);
    // The frame as last drawn. Throws std::logic_error when drawing is on demand and the last
    // frame was not asked for (its picture was never drawn).
    render::Image CaptureFrame();
    int framesRendered() const { return framesRendered_; }

    // Headless runs draw only what is looked at: on demand, every frame still runs and builds
    // its draw lists, but the backend clears and draws the frame only when it was asked for
    // with RasterizeNextFrame (a screenshot). Cameras drawing into a target texture are drawn
    // every frame, since anyone may read their pixels. Off by default: every frame is drawn.
    void SetRasterizeOnDemand(bool onDemand) { onDemand_ = onDemand; }
    // The next Render phase draws its frame in full: this frame's, when asked before its
    // Render phase (in Input, Update or LateUpdate), else the next one's.
    void RasterizeNextFrame() { rasterizeAsked_ = true; }
    // Frames whose picture the backend drew.
    int framesRasterized() const { return framesRasterized_; }

    // Overlays draw after the scene: with a camera, in that camera's pass after its renderers;
    // without, over every camera. Lower sort orders draw first; equal ones in the order added.
    // The registry outlives render systems, so components may add overlays at any time.
    static OverlayId AddOverlay(int sortOrder, OverlayDraw draw, Handle<Camera> camera = {});
    static void SetOverlayOrder(OverlayId id, int sortOrder);
    static void RemoveOverlay(OverlayId id);

    // Drawn over everything in the next drawn frame (in target pixels, y down), then dropped.
    static void DrawOnScreen(const render::DrawList& list);
    // Stretches a texture over a screen rectangle (pixels, y down) in the next drawn frame: the
    // current one when asked before the Render phase (Update, LateUpdate), else the one after.
    static void DrawTexture(Rect screenRect, const TexturePtr& texture, Color color = Color::white());
    // A colour laid over the finished frame each frame while its alpha is above 0.
    static void SetScreenTint(Color color);
    static Color screenTint();

private:
    struct RendererSortKey {
        int layer, order;
        float depth;
        std::uint64_t creation;
        Renderer* renderer;
    };
    void DrawCameraInto(Camera& camera, bool intoTarget, bool rasterize);
    void CollectRenderers(std::uint32_t layerMask, RenderContext& context);
    void DrawOutline(Camera& camera, RenderContext& context);

    render::RenderBackend& backend_;
    Runtime* runtime_;
    RenderSystem* previous_;
    SystemId inputSystem_, renderSystem_;
    int framesRendered_ = 0, framesRasterized_ = 0;
    bool onDemand_ = false, rasterizeAsked_ = false, lastRasterized_ = false;
    render::DrawList list_, outlineList_;
    std::vector<RendererSortKey> sortKeys_;
    std::shared_ptr<Texture2D> outlineMask_, outlineGlow_;
};

}  // namespace engine
