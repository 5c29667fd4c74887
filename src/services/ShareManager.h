// Sharing a picture through the host: the first network (with a message) or the second, from a
// file or from a texture saved as "SNSTexture.png" in the data folder. The host answers with
// the message OnShareManagerResult to this object: "0" is success, anything else failure.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "core/SingletonBehaviour.h"
#include "engine/render/Texture2D.h"

namespace popshop {

class ShareManager : public SingletonBehaviour<ShareManager> {
public:
    static constexpr const char* ResultMessage = "OnShareManagerResult";

    std::function<void(bool)> callback;
    std::filesystem::path TexturePath() const;

    void ShareTwitter(const std::string& message, const std::string& imagePath, std::function<void(bool)> done);
    void ShareFacebook(const std::string& message, const std::string& imagePath, std::function<void(bool)> done);
    // The same for a texture, first saved as TexturePath (replacing it); false when it could not be.
    bool ShareTwitter(const std::string& message, const engine::TexturePtr& texture, std::function<void(bool)> done);
    bool ShareFacebook(const std::string& message, const engine::TexturePtr& texture, std::function<void(bool)> done);
    // The host's own share chooser; no answer is awaited.
    void CreateChooser(const std::string& message, const std::string& imagePath);

    void OnShareManagerResult(const std::string& text);

protected:
    void Awake() override;

private:
    void Post(bool firstNetwork, const std::string& message, const std::string& imagePath);
    bool SaveTexture(const engine::TexturePtr& texture) const;
};

}  // namespace popshop
