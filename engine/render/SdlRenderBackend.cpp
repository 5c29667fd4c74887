// SDL2 window and software-frame backend.
#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/platform/DesktopHostServices.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/Texture2D.h"

namespace engine::render {

namespace {
// SDL keeps a single last-error text, so this has to run straight after the failing call, before
// another SDL call can replace the reason. It does not return, which lets callers use the result
// they tested without an else branch.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// There is no default case, so the compiler can warn when a blend mode is added and not mapped
// here. The return after the switch covers a value outside the enum and treats it as Alpha.
SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
        case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
    }
    return SDL_BLENDMODE_BLEND;
}

// Clamping comes first, so the cast cannot overflow: 1.0 gives 255.5, cut to 255. The added half
// rounds to nearest, so 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.f + 0.5f); }

// What the window shows of a software-drawn frame; made the frame's size.
SDL_Texture* MakeShownTexture(SDL_Renderer* renderer, int width, int height) {
    // Streaming access suits a texture that Present rewrites in full, and ARGB8888 is the layout
    // of the software frame, so its rows are uploaded without conversion.
    return SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
}
}  // namespace

namespace {
// One set for the whole process, shared by the backends: listeners are registered without a
// backend and outlive any window. Ids start at 1, so 0 is never handed out.
struct Listeners {
    std::vector<std::pair<int, SdlRenderBackend::EventListener>> list;
    int nextId = 1;
    SdlRenderBackend* activeWindow = nullptr;
};
// A function-local static is built on first use, so listeners can also be added while other static
// objects are still being set up.
Listeners& EventListeners() {
    static Listeners listeners;
    return listeners;
}
}  // namespace

// If a later step throws, the unique_ptr destroys the half-built backend, and the destructor frees
// whichever of the window and renderer already exist. The backend becomes the active window last,
// so ActiveWindow does not return one that failed to start.
std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateWindowed(int width, int height, const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("SDL video");
    std::unique_ptr<SdlRenderBackend> backend(new SdlRenderBackend());
    backend->width_ = width;
    backend->height_ = height;
    backend->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!backend->window_) Fail("SDL window");
    // Target-texture support is asked for because the accelerated path draws the frame into a
    // texture. When no such renderer can be made, SDL's software renderer is tried, and it then
    // serves just to show the finished frame.
    backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!backend->renderer_) backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!backend->renderer_) Fail("SDL renderer");
    SDL_RendererInfo info;
    // The flags of the renderer actually obtained decide the drawing path. This must come before
    // CreateFrameTexture, which picks the kind of frame by whether canvas_ is set.
    if (SDL_GetRendererInfo(backend->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
        backend->UseSoftwareDrawing();
    backend->CreateFrameTexture();
    backend->ReportWindowSize();
    EventListeners().activeWindow = backend.get();
    return backend;
}

// Makes no SDL window or renderer, so window_ and renderer_ stay null. The canvas must be set
// before CreateFrameTexture, which would otherwise try to make a texture with a null renderer.
std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateHeadless(int width, int height) {
    std::unique_ptr<SdlRenderBackend> backend(new SdlRenderBackend());
    backend->width_ = width;
    backend->height_ = height;
    backend->UseSoftwareDrawing();
    backend->CreateFrameTexture();
    return backend;
}

// The order matters: textures belong to the renderer and the renderer to the window, so each goes
// before its owner. SDL_DestroyRenderer frees its remaining textures itself, and destroying one
// afterwards would use a dead pointer.
SdlRenderBackend::~SdlRenderBackend() {
    // A window created later may have taken this place, and its entry must stay.
    if (EventListeners().activeWindow == this) EventListeners().activeWindow = nullptr;
    DropTextures();
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) {
        SDL_DestroyWindow(window_);
        // Balances the SDL_InitSubSystem in CreateWindowed; a headless backend started nothing and
        // so has nothing to stop.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void SdlRenderBackend::UseSoftwareDrawing() { canvas_ = std::make_unique<SoftwareCanvas>(); }

// Makes the frame at the current width_ and height_, at creation and again on each size change.
// The old picture is not carried over, so the caller has to draw a whole new frame.
void SdlRenderBackend::CreateFrameTexture() {
    if (frame_) SDL_DestroyTexture(frame_);
    // Cleared before anything below can throw, or the destructor would destroy the old texture a
    // second time.
    frame_ = nullptr;
    if (canvas_) {
        frameImage_ = ArgbImage(width_, height_);
        // With software drawing the picture in memory is the real frame; the texture exists just
        // when there is a renderer to show it, so headless leaves frame_ null.
        if (renderer_ && !(frame_ = MakeShownTexture(renderer_, width_, height_))) Fail("SDL frame texture");
        return;
    }
    // Made once and kept across size changes, so its uid, and with it its cached copy, stays the
    // same.
    if (!white_) white_ = std::make_unique<Texture2D>(1, 1, Rgba8{255, 255, 255, 255});
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!frame_) Fail("SDL frame texture");
    // SDL draws to whichever target is bound, so the new frame is bound at once instead of waiting
    // for the next BeginFrame.
    SDL_SetRenderTarget(renderer_, frame_);
}

std::size_t SdlRenderBackend::cachedTextureCount() const {
    return canvas_ ? canvas_->copyCount() : textures_.size();
}

void SdlRenderBackend::DropTextures() {
    for (auto& [uid, cached] : textures_) SDL_DestroyTexture(cached.texture);
    textures_.clear();
    if (targetTexture_) SDL_DestroyTexture(targetTexture_);
    targetTexture_ = nullptr;
}

// A bad size is refused before any field changes. Asking for the present size returns early and
// keeps the picture drawn so far.
void SdlRenderBackend::SetFrameSize(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("SdlRenderBackend: frame size must be positive");
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    CreateFrameTexture();
}

void SdlRenderBackend::BeginFrame() {
    if (canvas_) {
        canvas_->BeginFrame();
        return;
    }
    // Frees the copies of textures that no longer exist. The cache is keyed by uid and holds no
    // Texture2D pointer, so this check never touches a destroyed texture.
    std::erase_if(textures_, [](const auto& entry) {
        if (Texture2D::IsAlive(entry.first)) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
    SDL_SetRenderTarget(renderer_, frame_);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Replaces pixels, alpha included, instead of blending over them. It acts on the open render
// target if there is one, otherwise on the frame; without an area the whole of it is filled.
void SdlRenderBackend::Clear(Color color, std::optional<PixelRect> area) {
    if (canvas_) {
        ArgbImage& target = softwareTarget();
        target.Fill(PackArgb({ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}),
                    area.value_or(PixelRect{0, 0, target.width(), target.height()}));
        return;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    if (area) {
        SDL_Rect r{area->x, area->y, area->width, area->height};
        SDL_RenderFillRect(renderer_, &r);
    } else {
        SDL_RenderClear(renderer_);
    }
}

// Returns the SDL copy of a texture, brought up to date. An unchanged version returns the copy as
// it is, a new version with the same size uploads into the existing copy, and a new size makes
// another. Null means SDL could not make it, and Draw then skips that command.
SDL_Texture* SdlRenderBackend::TextureFor(const Texture2D& texture) {
    // Indexing inserts an empty entry for a texture not seen before, which is why the failure
    // branch below has to erase it again.
    CachedTexture& cached = textures_[texture.uid()];
    if (cached.texture && cached.version == texture.version()) return cached.texture;
    if (!cached.texture || cached.width != texture.width() || cached.height != texture.height()) {
        if (cached.texture) SDL_DestroyTexture(cached.texture);
        // SDL refuses textures with a zero side, so an empty one gets a 1 x 1 copy. The cache
        // still records the real size, so the comparison above does not rebuild it each time.
        cached.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           std::max(texture.width(), 1), std::max(texture.height(), 1));
        if (!cached.texture) {
            Log::Error(std::string("SdlRenderBackend: cannot make a texture: ") + SDL_GetError());
            textures_.erase(texture.uid());
            return nullptr;
        }
        cached.width = texture.width();
        cached.height = texture.height();
    }
    if (!texture.pixels().empty())
        SDL_UpdateTexture(cached.texture, nullptr, texture.pixels().bytes(), texture.pixels().pitch());
    SDL_SetTextureScaleMode(cached.texture,
                            texture.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    cached.version = texture.version();
    return cached.texture;
}

void SdlRenderBackend::Draw(const DrawList& list) {
    // Guards the reinterpret_cast below, where our vertices are passed to SDL without copying. It
    // checks the size alone, so the order and types of the fields must be kept in step with
    // SDL_Vertex by hand.
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
    if (canvas_) {
        canvas_->Draw(list, softwareTarget());
        return;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    std::span<const Vertex> all(list.vertices());
    for (const DrawCommand& command : list.commands()) {
        // Untextured triangles go through a white texture, as in the software drawing.
        SDL_Texture* texture = TextureFor(command.texture ? *command.texture : *white_);
        if (!texture) continue;
        SDL_SetTextureBlendMode(texture, ToSdl(command.blend));
        // A command owns a slice of the shared index list, while the index values count from the
        // start of the whole vertex list. That is why the full vertex array is passed with each
        // unclipped command.
        std::span<const int> indices(list.indices().data() + command.firstIndex, command.indexCount);
        const std::vector<Vertex>* vertices = &list.vertices();
        if (command.clip) {
            // Clipped on the CPU (from the exact corners), as renderers differ in how they cut
            // triangles that cross a clip rect.
            clippedVertices_.clear();
            clippedIndices_.clear();
            ClipTriangles(all, indices, *command.clip, clippedVertices_, clippedIndices_);
            // Clipping writes new vertices with their own numbering, so the vertices and indices
            // must be switched together. Both buffers are members so that their memory is reused
            // between commands.
            vertices = &clippedVertices_;
            indices = clippedIndices_;
        }
        // Triangles that lie wholly outside the clip leave no indices, so there is nothing to
        // submit.
        if (indices.empty()) continue;
        SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(vertices->data()),
                           static_cast<int>(vertices->size()), indices.data(), static_cast<int>(indices.size()));
    }
}

// Sends drawing to an off-screen picture until EndTarget. Just one can be open, because there is a
// single targetImage_ or targetTexture_ to draw into, and target_ marks it as taken.
void SdlRenderBackend::BeginTarget(Texture2D& target) {
    if (target_) throw std::logic_error("SdlRenderBackend: render targets do not nest");
    if (canvas_) {
        targetImage_.Resize(std::max(target.width(), 1), std::max(target.height(), 1));
        // The picture is a reused member, so it is filled with zero, which is fully transparent,
        // before the new drawing begins.
        targetImage_.Fill(0, {0, 0, targetImage_.width(), targetImage_.height()});
        target_ = &target;
        return;
    }
    if (targetTexture_) SDL_DestroyTexture(targetTexture_);
    targetTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                       std::max(target.width(), 1), std::max(target.height(), 1));
    if (!targetTexture_) Fail("SDL render texture");
    // Set after the texture was made, so a failure above leaves no target open and a later
    // BeginTarget can still succeed.
    target_ = &target;
    SDL_SetRenderTarget(renderer_, targetTexture_);
}

void SdlRenderBackend::EndTarget() {
    if (!target_) throw std::logic_error("SdlRenderBackend: EndTarget without BeginTarget");
    // Must run while target_ is still set, as ReadPixels takes both its source and its size from
    // it.
    target_->SetPixels(ReadPixels(std::nullopt));
    // The sizes differ when the target has a zero side, since BeginTarget rounds that up to 1;
    // such a picture is not handed over. Otherwise the canvas takes the finished picture as its
    // copy of the texture, and targetImage_ is left empty.
    if (canvas_ && targetImage_.width() == target_->width() && targetImage_.height() == target_->height())
        canvas_->AdoptCopy(*target_, std::exchange(targetImage_, ArgbImage()));
    target_ = nullptr;
    if (!canvas_) SDL_SetRenderTarget(renderer_, frame_);
}

// Reads the open render target, or the frame when none is open. The area is cut to the picture, so
// the result can be smaller than asked: x 500 with width 100 in a 540-wide frame gives 40 columns.
// A failed read is logged and the image is still returned.
Image SdlRenderBackend::ReadPixels(std::optional<PixelRect> area) {
    int w = target_ ? target_->width() : width_, h = target_ ? target_->height() : height_;
    PixelRect r = area ? Intersect(*area, {0, 0, w, h}) : PixelRect{0, 0, w, h};
    if (canvas_) return softwareTarget().ToImage(r);
    Image image(r.width, r.height);
    if (image.empty()) return image;
    SDL_Rect sr{r.x, r.y, r.width, r.height};
    if (SDL_RenderReadPixels(renderer_, &sr, SDL_PIXELFORMAT_RGBA32, image.bytes(), image.pitch()) != 0)
        Log::Error(std::string("SdlRenderBackend: cannot read the frame back: ") + SDL_GetError());
    return image;
}

// The smaller of the two scales makes the whole frame fit. A 540 x 960 frame in a 1080 x 1080
// output has scales 2 and 1.125; 1.125 gives 607.5 x 1080, rounded to 608 x 1080, with a bar of
// (1080 - 608) / 2 = 236 pixels at the left. A size of zero or less gives an empty rectangle.
PixelRect SdlRenderBackend::Letterbox(int outW, int outH, int frameW, int frameH) {
    if (frameW <= 0 || frameH <= 0 || outW <= 0 || outH <= 0) return {0, 0, 0, 0};
    float scale = std::min(static_cast<float>(outW) / frameW, static_cast<float>(outH) / frameH);
    int w = static_cast<int>(std::lround(frameW * scale)), h = static_cast<int>(std::lround(frameH * scale));
    return {(outW - w) / 2, (outH - h) / 2, w, h};
}

PixelRect SdlRenderBackend::FrameRectInWindow() const {
    if (!window_) return {0, 0, width_, height_};
    int ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ww, &wh);
    return Letterbox(ww, wh, width_, height_);
}

// Goes from window points to output pixels, then through the letterbox to the frame. Points on the
// bars are not clamped: with a 540 x 960 frame in a 1080 x 1080 window without pixel scaling,
// (100, 540) gives x = (100 - 236) * 540 / 608, about -121, and y = 480. The divisors are held at
// 1 or more, so a window of no size does not divide by zero.
Vector2 SdlRenderBackend::WindowToFrame(Vector2 windowPoint) const {
    if (!window_) return windowPoint;
    // Mouse events come in window points; the renderer's output may have more pixels (high DPI).
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    Vector2 p{windowPoint.x * pw / std::max(ww, 1), windowPoint.y * ph / std::max(wh, 1)};
    PixelRect shown = FrameRectInWindow();
    return {(p.x - shown.x) * width_ / std::max(shown.width, 1), (p.y - shown.y) * height_ / std::max(shown.height, 1)};
}

void SdlRenderBackend::Present() {
    if (!window_) return;
    // The last argument is the length of a row in bytes, four for each ARGB8888 pixel.
    if (canvas_) SDL_UpdateTexture(frame_, nullptr, frameImage_.pixels().data(), frameImage_.width() * 4);
    // A null target means the window itself. The clear to black that follows paints the letterbox
    // bars, which the frame copy does not cover.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    PixelRect shown = FrameRectInWindow();
    SDL_Rect dst{shown.x, shown.y, shown.width, shown.height};
    // Without this, pixels of the frame with alpha below 1 could mix with the black behind them.
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, frame_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
    // Binds the frame again, so drawing done after Present does not land on the window.
    if (!canvas_) SDL_SetRenderTarget(renderer_, frame_);
}


// Ids count up and are not reused after a removal, so an old id cannot remove a newer listener.
int SdlRenderBackend::AddEventListener(EventListener listener) {
    Listeners& l = EventListeners();
    l.list.emplace_back(l.nextId, std::move(listener));
    return l.nextId++;
}

void SdlRenderBackend::RemoveEventListener(int id) {
    auto& list = EventListeners().list;
    std::erase_if(list, [id](const auto& entry) { return entry.first == id; });
}

SdlRenderBackend* SdlRenderBackend::ActiveWindow() { return EventListeners().activeWindow; }

// Reports output pixels, not window points, so on a high-DPI display the numbers can exceed the
// window's size. It does nothing when the host is not the desktop one.
void SdlRenderBackend::ReportWindowSize() const {
    // The desktop host's "native view" is the window; the frame keeps its size and is scaled.
    auto* desktop = dynamic_cast<DesktopHostServices*>(&Host());
    if (!desktop || !window_) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    desktop->SetScreenSize(w, h);
}

void SdlRenderBackend::Apply(WindowEvent event) {
    switch (event) {
        case WindowEvent::Minimized: Application::SetPaused(true); break;
        case WindowEvent::Restored: Application::SetPaused(false); break;
        case WindowEvent::FocusLost: Application::SetFocused(false); break;
        case WindowEvent::FocusGained: Application::SetFocused(true); break;
        case WindowEvent::CloseRequested: Application::Quit(); break;
    }
}

// Without a window it returns before writing videoDriver, so the caller's string keeps its old
// value.
bool SdlRenderBackend::shownOnScreen(std::string* videoDriver) const {
    if (!window_) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (videoDriver) *videoDriver = name;
    for (const char* windowless : {"offscreen", "dummy", "evdev"})
        if (name == windowless) return false;
    return true;
}

// Empties SDL's queue. The app's own reaction to an event comes first, so listeners already see
// the new pause or focus state. The list is copied for each event: a listener added or removed
// during one event counts from the next, and one removed by another listener still receives the
// current event.
void SdlRenderBackend::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) Apply(WindowEvent::CloseRequested);
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: Apply(WindowEvent::Minimized); break;
                case SDL_WINDOWEVENT_RESTORED: Apply(WindowEvent::Restored); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: Apply(WindowEvent::FocusGained); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: Apply(WindowEvent::FocusLost); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: ReportWindowSize(); break;
                default: break;
            }
        }
        auto listeners = EventListeners().list;  // a listener may remove itself
        for (auto& [id, listener] : listeners) listener(event);
    }
}

}  // namespace engine::render
