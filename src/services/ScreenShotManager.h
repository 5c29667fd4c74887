// Screenshots for sharing: captures the drawn frame into "ScreenShot.png" in the data folder
// (the old file is deleted first, so a callback never sees an earlier picture), offers it back as
// a texture or sprite, and shares it through ShareManager. A capture whose file does not appear
// within 120 frames is given up (logged) and its callback still runs.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "core/SingletonBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace popshop {

class ScreenShotManager : public SingletonBehaviour<ScreenShotManager> {
public:
    static constexpr int GiveUpFrames = 120;

    std::string shareImageFileName = "ScreenShot.png";
    engine::TexturePtr defaultScreenShotTexture;

    std::filesystem::path ImagePath() const;
    bool ExistsScreenShot() const;
    // `before` runs just before the frame is captured (to hide buttons), `after` just after.
    void CaptureScreenShot(std::function<void()> before, std::function<void()> after, std::function<void()> callback);

    // The captured picture, or the default texture when there is none that decodes.
    engine::TexturePtr GetTexture() const;
    engine::SpritePtr GetSprite() const;

    void ShareTwitter(const std::string& message, std::function<void(bool)> callback);
    void ShareFacebook(const std::string& message, std::function<void(bool)> callback);

private:
    static engine::Routine Capture(ScreenShotManager* self, std::function<void()> before, std::function<void()> after,
                                   std::function<void()> callback);
};

}  // namespace popshop
