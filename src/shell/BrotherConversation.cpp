// Conversation lines, faces, taps and the close.
#include "shell/BrotherConversation.h"

#include "core/LocalCacheManager.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/rx/OwnerStreams.h"
#include "engine/rx/FrameStreams.h"
#include "shell/SoundManager.h"
#include "shell/TransitionManager.h"

namespace popshop {
namespace {

using Rows = std::vector<BrotherScriptData>;

// Compares pointers, so one plate stays on and the others go off. Null plates are skipped, and
// when the shown handle is empty every plate present is switched off.
void ShowOnly(const engine::Handle<engine::GameObject>& shown, std::initializer_list<engine::GameObject*> all) {
    for (engine::GameObject* plate : all)
        if (plate) plate->SetActive(plate == shown.get());
}

// An empty target leaves the figure where it is and changes just the scale. A scale of 0 is how a
// silent brother is hidden: his object stays active, so his animator can still be given a face.
void Place(const engine::Handle<engine::Transform>& figure, const engine::Handle<engine::Transform>& target,
           float scale) {
    engine::Transform* f = figure.get();
    if (!f) return;
    if (engine::Transform* t = target.get()) f->SetLocalPosition(t->localPosition());
    f->SetLocalScale({scale, scale, scale});
}

}  // namespace

std::string BrotherConversation::FaceName(BlueFaceType face) {
    switch (face) {
        case BlueFaceType::Normal: return "Normal";
        case BlueFaceType::CloseEye: return "CloseEye";
        case BlueFaceType::Happy: return "Happy";
        case BlueFaceType::Cheer: return "Cheer";
        case BlueFaceType::Sweat: return "Sweat";
        case BlueFaceType::Question: return "Question";
        case BlueFaceType::Surprise: return "Surprise";
        case BlueFaceType::Tired: return "Tired";
        case BlueFaceType::Smile: return "Smile";
    }
    return std::to_string(static_cast<int>(face));  // matches no trigger
}

// The two enums number their faces differently: 2 is CloseEye for blue but Smile for pink, so a
// raw number must be cast to the right type before it comes here.
std::string BrotherConversation::FaceName(PinkFaceType face) {
    switch (face) {
        case PinkFaceType::Normal: return "Normal";
        case PinkFaceType::Smile: return "Smile";
        case PinkFaceType::Happy: return "Happy";
        case PinkFaceType::Cheer: return "Cheer";
        case PinkFaceType::Sweat: return "Sweat";
        case PinkFaceType::Question: return "Question";
        case PinkFaceType::Surprise: return "Surprise";
    }
    return std::to_string(static_cast<int>(face));
}

void BrotherConversation::Open(std::vector<BrotherScriptData> rows, std::function<void()> onComplete) {
    if (onComplete)
        LocalCacheManager::Save<std::function<void()>>(CallbackTag, std::move(onComplete));
    else
        LocalCacheManager::Remove(CallbackTag);
    // The lines must be stored before the scene is asked for, since Start reads them from this
    // tag.
    LocalCacheManager::Save<Rows>(ScriptDataTag, std::move(rows));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::Conversation, SceneType::Default);
}

void BrotherConversation::Start() {
    // The empty default makes a missing entry and an empty list take the same path below.
    rows_ = LocalCacheManager::Load<Rows>(ScriptDataTag, Rows{});
    if (rows_.empty()) {
        // Nothing to say: leave no dialog standing in the player's way, and tell the maintainer.
        const std::string message = "the conversation was opened without lines under \"" + ScriptDataTag + "\"";
        engine::Log::Error(message);
        TransitionManager::Instance().UnloadScene(GameScenes::Conversation);
        // Throwing here leaves Start before taps are subscribed and before front() is called on an
        // empty list.
        throw ConversationDataError(message);
    }
    // A release anywhere is a tap; a finger already down counts when it is lifted.
    engine::rx::ObserveEveryValueChanged([] { return engine::Input::GetMouseButton(0); })
        .Skip(1)
        .Where([](bool held) { return !held; })
        .ThrottleFirst(TapThrottleSeconds)
        .Subscribe([this](bool) { OnTap(); })
        .AddTo(*this);
    // The first line needs no tap, so from here on taps_ is also the index of the line on screen.
    SetData(rows_.front());
}

void BrotherConversation::OnTap() {
    // Set by Close, so taps made while the dialog is closing neither advance the lines nor close
    // it a second time.
    if (closing_) return;
    ++taps_;
    // With three rows, taps 1 and 2 show rows_[1] and rows_[2]; tap 3 fails this test and closes
    // the dialog.
    if (taps_ < static_cast<int>(rows_.size())) {
        // The sound is optional: without a sound manager the conversation still moves on.
        if (SoundManager::ExistsInstance()) SoundManager::Instance().PlaySE("se_ButtonTap", 0, 1.f, 1.f);
        SetData(rows_[static_cast<std::size_t>(taps_)]);
        return;
    }
    Close();
}

void BrotherConversation::SetData(const BrotherScriptData& row) {
    if (auto* text = brotherText.get()) text->SetText(row.Text());
    auto setFaces = [this](const std::string& blue, const std::string& pink) {
        if (brotherBlueAnimator) brotherBlueAnimator(blue);
        if (brotherPinkAnimator) brotherPinkAnimator(pink);
    };
    // Naming the list keeps its backing array alive until the method returns, so each case can
    // pass it on.
    const std::initializer_list<engine::GameObject*> plates{blueNameObject.get(), pinkNameObject.get(),
                                                            bothNameObject.get()};
    switch (row.Brother()) {
        case BrotherType::Blue:
            // The silent brother is put back to "Normal", so no face from an earlier line stays on
            // him when he appears again.
            setFaces(FaceName(row.BlueFace()), "Normal");
            Place(brotherBlue, brotherBlueTarget, 1.f);
            Place(brotherPink, {}, 0.f);
            ShowOnly(blueNameObject, plates);
            break;
        case BrotherType::Pink:
            setFaces("Normal", FaceName(row.PinkFace()));
            Place(brotherBlue, {}, 0.f);
            Place(brotherPink, brotherPinkTarget, 1.f);
            ShowOnly(pinkNameObject, plates);
            break;
        case BrotherType::Both:
            setFaces(FaceName(row.BlueFace()), FaceName(row.PinkFace()));
            // When both speak, each has a place of his own, apart from the one he takes when
            // alone.
            Place(brotherBlue, brotherBlueBothTarget, 1.f);
            Place(brotherPink, brotherPinkBothTarget, 1.f);
            ShowOnly(bothNameObject, plates);
            break;
        // Any number other than 1, 2 or 3 ends here, including the default 0 of a row without a
        // speaker; the text has already been changed by then.
        default: throw std::out_of_range("brother: " + std::to_string(row.brother) + " is not a speaker");
    }
}

void BrotherConversation::Close() {
    // Set before the closing starts, because OnTap can still be called until the scene is gone.
    closing_ = true;
    DialogClosing::Close(*this, &transform(), backgroundAnimator, {}, [] {
        // The unload is asked for before the callback runs: a callback that opens the next
        // conversation must not have its new dialog taken for this one.
        TransitionManager::Instance().UnloadScene(GameScenes::Conversation);
        auto callback = LocalCacheManager::Load<std::function<void()>>(CallbackTag, {});
        // The entry is removed before the callback runs: the callback may call Open, which stores
        // a new one under the same tag, and a later removal would delete that one.
        LocalCacheManager::Remove(CallbackTag);
        if (callback) callback();
    });
}

}  // namespace popshop
