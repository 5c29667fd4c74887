// Frame capture to the data folder and back.
#include "services/ScreenShotManager.h"

#include "core/Texture2DExtensions.h"
#include "core/TextureExtensions.h"
#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "services/ShareManager.h"

namespace popshop {

// Captures a drawn frame to a PNG, then serves that file as a texture or sprite or hands its path
// to ShareManager. The capture is a coroutine spread over several frames: it deletes the old file,
// lets the caller prepare the screen, saves the drawn frame, lets the caller restore the screen
// and waits for the file before reporting. The file is the only link between capturing and
// reading, so changing shareImageFileName in between makes the readers look elsewhere.
std::filesystem::path ScreenShotManager::ImagePath() const { return engine::DataFolder::Path() / shareImageFileName; }

bool ScreenShotManager::ExistsScreenShot() const {
    // The error_code form makes a file system error count as "no screenshot" instead of throwing
    // into the caller or the coroutine.
    std::error_code ec;
    return std::filesystem::exists(ImagePath(), ec);
}

void ScreenShotManager::CaptureScreenShot(std::function<void()> before, std::function<void()> after,
                                          std::function<void()> callback) {
    StartCoroutine(Capture(this, std::move(before), std::move(after), std::move(callback)));
}

// The callbacks are taken by value because a coroutine keeps its parameters in its own frame;
// references to the caller's functions would dangle after the first co_await.
engine::Routine ScreenShotManager::Capture(ScreenShotManager* self, std::function<void()> before,
                                           std::function<void()> after, std::function<void()> callback) {
    const std::filesystem::path file = self->ImagePath();
    std::error_code ec;
    // A file that does not exist is no error here, so the first capture passes through as well.
    std::filesystem::remove(file, ec);
    co_await engine::WaitForFrames(1);
    if (before) before();
    // This frame is drawn in full even where frames are drawn only on demand (headless runs).
    if (engine::RenderSystem* renderer = engine::RenderSystem::Current()) renderer->RasterizeNextFrame();
    // Waiting for the end of the frame lets whatever before() changed be drawn before the picture
    // is taken.
    co_await engine::WaitForEndOfFrame();
    // Looked up again rather than kept from above, since the current renderer may have changed
    // while the routine was suspended.
    if (engine::RenderSystem* renderer = engine::RenderSystem::Current()) {
        // A logic_error from the capture becomes a warning, so after() still runs and the caller's
        // screen is restored.
        try {
            if (!renderer->CaptureFrame().SavePng(file)) engine::Log::Warning("screenshot: cannot write " + file.string());
        } catch (const std::logic_error& e) {
            engine::Log::Warning(std::string("screenshot: ") + e.what());
        }
    } else {
        engine::Log::Warning("screenshot: nothing draws frames here");
    }
    co_await engine::WaitForFrames(1);
    if (after) after();
    // A file that is already there costs no wait. Otherwise the loop waits one frame at a time,
    // for frame 0 to 119, and gives up when frame reaches 120.
    for (int frame = 0; !self->ExistsScreenShot(); ++frame) {
        if (frame >= GiveUpFrames) {
            engine::Log::Warning("screenshot: " + file.string() + " did not appear; giving up");
            break;
        }
        co_await engine::WaitForFrames(1);
    }
    // Runs after a failed capture too and carries no result; a caller can use ExistsScreenShot to
    // tell the cases apart.
    if (callback) callback();
}

engine::TexturePtr ScreenShotManager::GetTexture() const {
    std::optional<engine::render::Image> image;
    // Decoded from disk on each call, so callers that need the picture often should keep the
    // returned texture.
    if (ExistsScreenShot()) image = engine::render::Image::LoadFile(ImagePath());
    if (!image) return defaultScreenShotTexture;
    auto texture = std::make_shared<engine::Texture2D>(std::move(*image), shareImageFileName);
    return TextureExtensions::isBogus(texture) ? defaultScreenShotTexture : texture;
}

engine::SpritePtr ScreenShotManager::GetSprite() const {
    // Null when there is neither a usable picture nor a default texture.
    const engine::TexturePtr texture = GetTexture();
    return texture ? Texture2DExtensions::ToSprite(texture) : nullptr;
}

void ScreenShotManager::ShareTwitter(const std::string& message, std::function<void(bool)> callback) {
    ShareManager::Instance().ShareTwitter(message, ImagePath().string(), std::move(callback));
}

// The message is not passed on; ShareManager gets an empty text and the picture.
void ScreenShotManager::ShareFacebook(const std::string&, std::function<void(bool)> callback) {
    ShareManager::Instance().ShareFacebook("", ImagePath().string(), std::move(callback));
}

}  // namespace popshop
