// The SDL2 backend. Two forms:
//   CreateWindowed: a resizable window (portrait 540x960 by default) showing the frame scaled to
//     fit, letterboxed; pumps the window's events (close, minimise/restore, focus).
//   CreateHeadless: a frame in memory, no window and no video driver needed (works under
//     SDL_VIDEODRIVER=offscreen); used for headless runs and captures.
// With an accelerated renderer the frame is a target texture drawn by SDL. Otherwise (headless,
// or a window whose machine has no accelerated renderer) the frame and render targets are
// ARGB8888 pictures drawn by our own SoftwareCanvas, and a window is shown the finished frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/ArgbImage.h"
#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine::render {

// What the window tells the game, apart from input.
enum class WindowEvent { Minimized, Restored, FocusLost, FocusGained, CloseRequested };

class SoftwareCanvas;

class SdlRenderBackend final : public RenderBackend {
public:
    // The game's answer to a window event: pause/resume (OnApplicationPause), focus
    // (OnApplicationFocus), or a quit request. PumpEvents calls it; tests may too.
    static void Apply(WindowEvent event);
    // Where a frame of frameW x frameH is shown, scaled to fit and centred, in an output of
    // outW x outH pixels.
    static PixelRect Letterbox(int outW, int outH, int frameW, int frameH);

    // Throws std::runtime_error with SDL's reason when the window or renderer cannot be made.
    static std::unique_ptr<SdlRenderBackend> CreateWindowed(int width = 540, int height = 960,
                                                            const std::string& title = "popshop");
    static std::unique_ptr<SdlRenderBackend> CreateHeadless(int width = 540, int height = 960);
    ~SdlRenderBackend() override;

    int frameWidth() const override { return width_; }
    int frameHeight() const override { return height_; }
    void SetFrameSize(int width, int height) override;
    void BeginFrame() override;
    void Clear(Color color, std::optional<PixelRect> area = std::nullopt) override;
    void Draw(const DrawList& list) override;
    void BeginTarget(Texture2D& target) override;
    void EndTarget() override;
    Image ReadPixels(std::optional<PixelRect> area = std::nullopt) override;
    void Present() override;

    bool windowed() const { return window_ != nullptr; }
    // A window someone can see: false under SDL's video drivers without a display (offscreen,
    // dummy), which take windows and show them nowhere. The name of the driver, when asked.
    bool shownOnScreen(std::string* videoDriver = nullptr) const;
    // Window events: close asks the app to quit, minimise/restore pauses and resumes it (reaching
    // OnApplicationPause), focus changes reach OnApplicationFocus, a new window size is the
    // desktop host's screen size. Every event (these included) is
    // then handed to each listener (input reads the pointer and keys there).
    void PumpEvents();
    using EventListener = std::function<void(const SDL_Event&)>;
    static int AddEventListener(EventListener listener);  // returns an id for RemoveEventListener
    static void RemoveEventListener(int id);
    // The backend showing the window, or null (headless, or none made).
    static SdlRenderBackend* ActiveWindow();
    // Window pixels to frame pixels (y down), through the letterbox; for pointer input.
    Vector2 WindowToFrame(Vector2 windowPoint) const;
    // Where the frame is shown inside the window, in window pixels.
    PixelRect FrameRectInWindow() const;

    // Drawing copies of textures currently held (the white texture for untextured triangles
    // included), for tests of texture release.
    std::size_t cachedTextureCount() const;

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0, height = 0;
    };
    SdlRenderBackend() = default;
    void CreateFrameTexture();
    void ReportWindowSize() const;
    void DropTextures();
    SDL_Texture* TextureFor(const Texture2D& texture);
    void UseSoftwareDrawing();
    ArgbImage& softwareTarget() { return target_ ? targetImage_ : frameImage_; }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;  // none headless
    SDL_Texture* frame_ = nullptr;      // the frame target; with software drawing, what the window shows
    int width_ = 0, height_ = 0;
    std::unique_ptr<Texture2D> white_;
    Texture2D* target_ = nullptr;
    SDL_Texture* targetTexture_ = nullptr;
    std::unordered_map<std::uint64_t, CachedTexture> textures_;
    std::vector<Vertex> clippedVertices_;
    std::vector<int> clippedIndices_;
    // Software drawing (null with an accelerated renderer).
    std::unique_ptr<SoftwareCanvas> canvas_;
    ArgbImage frameImage_, targetImage_;
};

}  // namespace engine::render
