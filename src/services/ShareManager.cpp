// Sharing through the host and its answer.
#include "services/ShareManager.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/HostServices.h"

namespace popshop {

// Hands a picture and an optional message to the host and passes the host's later answer to the
// caller's function. A share stores that function, saves the texture first if it was given one,
// and posts a request naming this object and the message to reply with. Awake registers the
// receiver for that message, which ends in OnShareManagerResult. There is a single callback slot,
// so a new share started before the answer takes the place of the earlier caller.
void ShareManager::Awake() {
    // When CheckInstance() returns true, this component registers no receiver.
    if (CheckInstance()) return;
    RegisterMessageReceiver(ResultMessage, [this](const std::string& text) { OnShareManagerResult(text); });
}

std::filesystem::path ShareManager::TexturePath() const { return engine::DataFolder::Path() / "SNSTexture.png"; }

void ShareManager::Post(bool firstNetwork, const std::string& message, const std::string& imagePath) {
    engine::ShareRequest request;
    request.firstNetwork = firstNetwork;
    request.message = message;
    request.imagePath = imagePath;
    // The answer finds its way back by object name and method name, so replyMethod has to be the
    // same constant that Awake registers.
    request.replyObject = gameObject().name();
    request.replyMethod = ResultMessage;
    engine::Host().ShareImage(request);
}

void ShareManager::ShareTwitter(const std::string& message, const std::string& imagePath, std::function<void(bool)> done) {
    callback = std::move(done);
    Post(true, message, imagePath);
}

void ShareManager::ShareFacebook(const std::string&, const std::string& imagePath, std::function<void(bool)> done) {
    callback = std::move(done);
    Post(false, "", imagePath);
}

bool ShareManager::SaveTexture(const engine::TexturePtr& texture) const {
    // A null texture fails here without touching the file and gets the same warning as a failed
    // write.
    if (texture && texture->pixels().SavePng(TexturePath())) return true;
    engine::Log::Warning("share: cannot save the picture as " + TexturePath().string());
    return false;
}

bool ShareManager::ShareTwitter(const std::string& message, const engine::TexturePtr& texture,
                                std::function<void(bool)> done) {
    callback = std::move(done);
    // Nothing is posted when saving fails, so no answer will come for this share; the false return
    // is what tells the caller, and done is not called here.
    if (!SaveTexture(texture)) return false;
    Post(true, message, TexturePath().string());
    return true;
}

bool ShareManager::ShareFacebook(const std::string&, const engine::TexturePtr& texture, std::function<void(bool)> done) {
    callback = std::move(done);
    if (!SaveTexture(texture)) return false;
    // The second network gets the picture only; the caller's message is dropped, as in the
    // overload that takes a path.
    Post(false, "", TexturePath().string());
    return true;
}

void ShareManager::CreateChooser(const std::string& message, const std::string& imagePath) {
    // The reply fields are left unset and callback is not touched, so a share still waiting for
    // its answer keeps its function.
    engine::ShareRequest request;
    request.message = message;
    request.imagePath = imagePath;
    engine::Host().ShareImage(request);
}

void ShareManager::OnShareManagerResult(const std::string& text) {
    // Only the exact text "0" gives true; "1" or an empty text gives false. The function stays
    // stored afterwards, so a second answer would run it again.
    if (callback) callback(text == "0");
}

}  // namespace popshop
