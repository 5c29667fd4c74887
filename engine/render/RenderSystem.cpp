// The per-frame drawing of cameras, overlays, queued screen draws and the tint.
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/HaloCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Builds each frame as draw lists and hands them to the backend pass by pass. The constructor
// hooks two systems into the frame loop: one applies a new resolution in the Input phase, the
// other runs RenderFrame in the Render phase. RenderFrame sends each camera through
// DrawCameraInto, which clears, collects the sorted renderers and the camera's overlays into
// list_, draws it and adds the outline. Overlays, queued draws and the tint sit in one
// process-wide state, so the static calls work with no render system alive. On demand, lists are
// still built each frame, but the backend gets only those that are asked for or go into a texture.
struct Overlay {
    OverlayId id;
    int sortOrder;
    OverlayDraw draw;
    Handle<Camera> camera;
};

struct Shared {
    std::vector<Overlay> overlays;
    // Starts at 1 because an OverlayId of 0 means no overlay.
    std::uint64_t nextOverlay = 1;
    render::DrawList queued;
    std::vector<TexturePtr> queuedTextures;  // kept alive until drawn
    Color tint = Color::clear();
    RenderSystem* current = nullptr;
};

// Constructed on first use, so a call made while other files' statics are being initialised still
// finds it ready.
Shared& State() {
    static Shared shared;
    return shared;
}

// With a camera, draws the overlays attached to it; with null, those attached to none. The sort is
// stable so that equal sort orders keep the order they were added in.
void DrawOverlays(render::DrawList& list, const OverlayContext& context, const Camera* camera) {
    // Copied: an overlay may add or remove overlays while it draws.
    std::vector<Overlay> overlays = State().overlays;
    std::stable_sort(overlays.begin(), overlays.end(), [](const Overlay& a, const Overlay& b) { return a.sortOrder < b.sortOrder; });
    for (const Overlay& overlay : overlays) {
        // The id decides, not the pointer: an overlay given a camera stays out of the screen pass
        // even when get() finds no camera any more.
        bool forScreen = overlay.camera.id() == ObjectId{};
        if (camera ? overlay.camera.get() != camera : !forScreen) continue;
        overlay.draw(list, context);
    }
}

// The camera's viewport in target pixels with y down, and whether it is all of the target.
struct Viewport {
    render::PixelRect rect;
    bool whole = false;
};

Viewport ViewportOf(const Camera& camera) {
    Vector2 size = camera.targetSize();
    Rect r = camera.pixelRect();
    // pixelRect has y up, so the top edge is measured down from the target's height: in a target
    // 1000 high, a rect from y 600 to 1000 starts at 0.
    render::PixelRect rect = render::ToPixelRect({r.x, size.y - r.yMax(), r.width, r.height});
    return {rect, rect == render::PixelRect{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)}};
}

bool ClearsToAColour(const Camera& camera) {
    return camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox;
}

// A camera drawing into the frame that clears all of it to a colour leaves nothing of the
// frame's own clear to see.
bool SomeCameraClearsTheFrame(const std::vector<Camera*>& cameras) {
    // Cameras with a target texture do not count, nor do those covering part of the frame, since
    // the rest would keep the previous picture.
    return std::any_of(cameras.begin(), cameras.end(), [](const Camera* camera) {
        return !camera->targetTexture && ClearsToAColour(*camera) && ViewportOf(*camera).whole;
    });
}

}  // namespace

// previous_ is read before current is replaced, and the destructor puts it back, so nested systems
// must be destroyed in the reverse order of their making.
RenderSystem::RenderSystem(render::RenderBackend& backend)
    : backend_(backend), runtime_(&Runtime::Current()), previous_(State().current) {
    State().current = this;
    Screen::SetCurrentSize(backend.frameWidth(), backend.frameHeight());
    // Resizing waits for the Input phase because the backend changes size at once and must not do
    // so in the middle of a frame.
    inputSystem_ = FrameLoop::AddSystem(FramePhase::Input, "screen resolution", [this] {
        if (Screen::ApplyPendingResolution()) backend_.SetFrameSize(Screen::width(), Screen::height());
    });
    renderSystem_ = FrameLoop::AddSystem(FramePhase::Render, "renderer", [this] { RenderFrame(); });
}

RenderSystem::~RenderSystem() {
    // The systems were added while runtime_ was current, so they are removed only if it still is.
    if (Runtime::TryCurrent() == runtime_) {
        FrameLoop::RemoveSystem(inputSystem_);
        FrameLoop::RemoveSystem(renderSystem_);
    }
    State().current = previous_;
}

RenderSystem* RenderSystem::Current() { return State().current; }

void RenderSystem::RenderFrame() {
    const bool rasterize = !onDemand_ || rasterizeAsked_;
    // The request is used up before anything is drawn, so one made during this frame's drawing
    // counts for the next frame.
    rasterizeAsked_ = false;
    backend_.BeginFrame();
    std::vector<Camera*> cameras = Camera::allCameras();
    // Texture cameras go first so that cameras drawing into the frame can show this frame's
    // textures. Within each group lower depth draws first, and equal depths keep the order of
    // allCameras.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (static_cast<bool>(a->targetTexture) != static_cast<bool>(b->targetTexture)) return a->targetTexture != nullptr;
        return a->depth < b->depth;
    });
    if (rasterize && !SomeCameraClearsTheFrame(cameras)) backend_.Clear(Color::black());
    auto overScreen = [](const Camera* c) { return c->drawOverScreenOverlays && !c->targetTexture; };
    for (Camera* camera : cameras)
        if (!overScreen(camera)) DrawCameraInto(*camera, camera->targetTexture != nullptr, rasterize);

    int w = backend_.frameWidth(), h = backend_.frameHeight();
    // list_ is shared by all passes, and DrawCameraInto refills it, so each pass clears it before
    // adding its own draws.
    list_.Clear();
    DrawOverlays(list_, {w, h, nullptr, {0, 0, w, h}}, nullptr);
    if (rasterize) backend_.Draw(list_);
    for (Camera* camera : cameras)
        if (overScreen(camera)) DrawCameraInto(*camera, false, rasterize);
    Shared& shared = State();
    list_.Clear();
    list_.Append(shared.queued);
    // Added after the queued draws so that the tint covers them too.
    if (shared.tint.a > 0.f) list_.AddSolidRect({0, 0, static_cast<float>(w), static_cast<float>(h)}, shared.tint);
    if (rasterize) {
        backend_.Draw(list_);
        backend_.Present();
        ++framesRasterized_;
    }
    // Dropped even when the frame was not rasterized, so on demand the queue does not grow from
    // frame to frame. The textures are let go only after Draw has used them.
    shared.queued.Clear();
    shared.queuedTextures.clear();
    lastRasterized_ = rasterize;
    ++framesRendered_;
}

// Always rasterizes, whether or not drawing is on demand.
void RenderSystem::RenderCamera(Camera& camera) { DrawCameraInto(camera, camera.targetTexture != nullptr, true); }

void RenderSystem::DrawCameraInto(Camera& camera, bool intoTarget, bool rasterize) {
    // Without a picture to draw (on demand, not asked for) the frame's cameras only collect.
    rasterize = rasterize || intoTarget;
    RenderTexturePtr target = camera.targetTexture;  // held: a renderer may swap it meanwhile
    if (intoTarget) backend_.BeginTarget(*target->texture());
    Vector2 size = camera.targetSize();
    auto [viewport, whole] = ViewportOf(camera);
    // An empty viewport skips the drawing, but a target that was begun is still ended below.
    if (viewport.width > 0 && viewport.height > 0) {
        // Clear acts on the backend at once while the list is drawn later, so the colour ends up
        // beneath everything collected.
        if (rasterize && ClearsToAColour(camera))
            backend_.Clear(camera.backgroundColor, whole ? std::nullopt : std::optional(viewport));
        list_.Clear();
        // The half extent is in world units: an orthographic size of 5 at aspect 2 gives 10 by 5.
        RenderContext context{list_, camera, camera.transform().position(),
                              Quaternion::Inverse(camera.transform().rotation()),
                              {camera.orthographicSize * camera.aspect(), camera.orthographicSize}, viewport};
        bool clip = !whole;
        if (clip) list_.PushClipRect(viewport);
        // A camera that shows no world (size 0 or less) draws only its overlays.
        if (camera.orthographicSize > 0.f) CollectRenderers(camera.cullingMask, context);
        DrawOverlays(list_, {static_cast<int>(size.x), static_cast<int>(size.y), &camera, viewport}, &camera);
        if (clip) list_.PopClipRect();
        // This cannot leave a target open, because intoTarget forces rasterize on above.
        if (!rasterize) return;
        backend_.Draw(list_);
        // The outline draws its mask into a target of its own and targets do not nest, so cameras
        // drawing into a texture get no outline.
        if (camera.outline.layerMask && camera.outline.width > 0.f && camera.orthographicSize > 0.f && !intoTarget)
            DrawOutline(camera, context);
    }
    if (intoTarget) backend_.EndTarget();
}

void RenderSystem::CollectRenderers(std::uint32_t layerMask, RenderContext& context) {
    // Keys are read once per renderer; the creation index makes the order total. The storage is
    // reused frame to frame (taken, so a camera rendered from inside Collect gets its own).
    std::vector<RendererSortKey> keys = std::move(sortKeys_);
    keys.clear();
    // The layer is cut to 0..31 to keep the shift defined; layer 3 tests bit value 8 of the mask.
    for (Renderer* renderer : Renderer::All())
        if (renderer->isActiveAndEnabled() && !renderer->IsDestroying() &&
            (layerMask & (1u << (renderer->gameObject().layer() & 31))))
            keys.push_back({renderer->sortingLayerValue(), renderer->sortingOrder, renderer->SortDepth(),
                            renderer->creationIndex(), renderer});
    std::sort(keys.begin(), keys.end(), [](const RendererSortKey& a, const RendererSortKey& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;  // farther first
        return a.creation < b.creation;
    });
    for (const RendererSortKey& key : keys) key.renderer->Collect(context);
    sortKeys_ = std::move(keys);
}

// Collects the outlined renderers twice: first in frame coordinates to find their bounds, then
// shifted into a mask of just that area. The mask's alpha is blurred, coloured and laid over the
// frame, which already holds the camera's picture.
void RenderSystem::DrawOutline(Camera& camera, RenderContext& context) {
    const CameraOutline& outline = camera.outline;
    int w = backend_.frameWidth(), h = backend_.frameHeight();
    // Where the objects' shapes are.
    outlineList_.Clear();
    RenderContext maskContext{outlineList_, camera, context.cameraPosition, context.inverseCameraRotation,
                              context.halfExtent, context.viewport};
    CollectRenderers(camera.cullingMask & outline.layerMask, maskContext);
    if (outlineList_.vertices().empty()) return;
    // The width is given for a frame 1920 pixels high: a width of 4 on a frame 960 high gives a
    // radius of 2. It never falls below 1.
    int radius = std::max(1, static_cast<int>(std::lround(outline.width * static_cast<float>(h) / 1920.f)));
    // The glow reaches two blur radii past the shapes (the blur runs twice): only that part of the
    // frame is blurred, so the cost follows the outlined objects, not the frame.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const render::Vertex& v : outlineList_.vertices()) {
        x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
    }
    const int reach = 2 * radius + 2;
    // The corner is set first because the size is worked out from it. With a reach of 6, shapes
    // from x 50 to 100 give x = 44 and a width of 106 − 44 = 62.
    render::PixelRect area{static_cast<int>(std::floor(x0)) - reach, static_cast<int>(std::floor(y0)) - reach, 0, 0};
    area.width = static_cast<int>(std::ceil(x1)) + reach - area.x;
    area.height = static_cast<int>(std::ceil(y1)) + reach - area.y;
    // Shapes wholly outside the frame or the viewport can leave nothing here, and then no glow is
    // drawn.
    area = render::Intersect(render::Intersect(area, {0, 0, w, h}), context.viewport);
    if (area.width <= 0 || area.height <= 0) return;

    // The mask holds just that area: the shapes are collected again with the area's corner as
    // the origin.
    outlineList_.Clear();
    // Only the origin moves, not the scale: with area.x at 44, a viewport at 0 goes to −44 and a
    // shape at 50 lands at 6 in the mask.
    render::PixelRect shifted = context.viewport;
    shifted.x -= area.x;
    shifted.y -= area.y;
    RenderContext areaContext{outlineList_, camera, context.cameraPosition, context.inverseCameraRotation,
                              context.halfExtent, shifted};
    CollectRenderers(camera.cullingMask & outline.layerMask, areaContext);
    // The mask must match the area exactly, so it is kept between calls only while the size stays
    // the same.
    if (!outlineMask_ || outlineMask_->width() != area.width || outlineMask_->height() != area.height)
        outlineMask_ = std::make_shared<Texture2D>(area.width, area.height);
    backend_.BeginTarget(*outlineMask_);
    backend_.Clear(Color::clear());
    backend_.Draw(outlineList_);
    backend_.EndTarget();

    // Readable only after EndTarget, which copies what was drawn into the texture's pixels.
    const render::Image& part = outlineMask_->pixels();
    render::Image glow = render::BlurAlpha(part, radius);
    render::Rgba8 c = render::ToRgba8(outline.color);
    const float cut = Mathf::Clamp01(outline.cutOut);
    const auto& shapes = part.pixels();
    auto& pixels = glow.pixels();
    // One index walks both pictures, so the blurred one must have the mask's size.
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Doubling strengthens the soft edge: a blurred alpha of 100 becomes about 0.78, and 128
        // or more is full.
        float a = Mathf::Clamp01(pixels[i].a / 255.f * 2.f) * outline.color.a;
        // A cutOut of 1 removes the glow wherever the shape is solid, leaving it only around the
        // edges; 0 lets it cover the shape as well.
        a *= 1.f - cut * (shapes[i].a / 255.f);
        pixels[i] = {c.r, c.g, c.b, static_cast<std::uint8_t>(a * 255.f + 0.5f)};
    }
    if (!outlineGlow_) outlineGlow_ = std::make_shared<Texture2D>(1, 1);
    outlineGlow_->SetPixels(std::move(glow));
    outlineList_.Clear();
    outlineList_.PushClipRect(context.viewport);
    outlineList_.AddRect(outlineGlow_.get(),
                         {static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.width),
                          static_cast<float>(area.height)},
                         {0, 0, 1, 1}, Color::white());
    outlineList_.PopClipRect();
    backend_.Draw(outlineList_);
}

render::Image RenderSystem::CaptureFrame() {
    // Without on-demand drawing every frame reaches the backend, so the flag matters only when it
    // is on.
    if (onDemand_ && !lastRasterized_)
        throw std::logic_error("the frame to capture was not drawn: ask for it with RasterizeNextFrame before its Render phase");
    return backend_.ReadPixels();
}

OverlayId RenderSystem::AddOverlay(int sortOrder, OverlayDraw draw, Handle<Camera> camera) {
    Shared& shared = State();
    // Numbers are not handed out again, so the id of a removed overlay cannot come to mean a newer
    // one.
    OverlayId id{shared.nextOverlay++};
    shared.overlays.push_back({id, sortOrder, std::move(draw), camera});
    return id;
}

// An unknown id changes nothing. DrawOverlays sorts a copy, so a change made while overlays draw
// shows from the next pass.
void RenderSystem::SetOverlayOrder(OverlayId id, int sortOrder) {
    for (Overlay& overlay : State().overlays)
        if (overlay.id == id) overlay.sortOrder = sortOrder;
}

void RenderSystem::RemoveOverlay(OverlayId id) {
    auto& overlays = State().overlays;
    overlays.erase(std::remove_if(overlays.begin(), overlays.end(), [id](const Overlay& o) { return o.id == id; }),
                   overlays.end());
}

// Lists add up in call order until a frame's end clears them, so later calls draw over earlier
// ones.
void RenderSystem::DrawOnScreen(const render::DrawList& list) { State().queued.Append(list); }

void RenderSystem::DrawTexture(Rect screenRect, const TexturePtr& texture, Color color) {
    State().queued.AddRect(texture.get(), screenRect, {0, 0, 1, 1}, color);
    // The queue is given only the bare pointer, so the shared one is stored beside it until the
    // frame is done; the caller may drop its own at once.
    if (texture) State().queuedTextures.push_back(texture);
}

// Stays in force until set again, even across render systems; an alpha of 0 turns it off.
void RenderSystem::SetScreenTint(Color color) { State().tint = color; }
Color RenderSystem::screenTint() { return State().tint; }

}  // namespace engine
