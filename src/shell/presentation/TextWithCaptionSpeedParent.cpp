// Typewriter timing shared by both kinds of caption.
#include "shell/presentation/TextWithCaptionSpeedParent.h"

#include "core/ActionExtensions.h"
#include "engine/base/Utf16Units.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace popshop {

// Starts a caption and reveals it over real time. The shorter overloads fill in the label's
// present text or an empty callback and end in the (text, callback) overload, which records the
// caption, its length and its start time. From then on each Update turns elapsed time into a count
// of units and passes it to the subclass's UpdateText, until the full count leads to ImmidiateEnd.
void TextWithCaptionSpeedParent::BeginChangingCaption() { BeginChangingCaption(text(), ActionExtensions::EmptyAction); }
void TextWithCaptionSpeedParent::BeginChangingCaption(std::string text) {
    BeginChangingCaption(std::move(text), ActionExtensions::EmptyAction);
}
void TextWithCaptionSpeedParent::BeginChangingCaption(Callback callback) { BeginChangingCaption(text(), std::move(callback)); }
void TextWithCaptionSpeedParent::BeginChangingCaption(float interval) {
    BeginChangingCaption(text(), interval, ActionExtensions::EmptyAction);
}
void TextWithCaptionSpeedParent::BeginChangingCaption(float interval, Callback callback) {
    BeginChangingCaption(text(), interval, std::move(callback));
}
void TextWithCaptionSpeedParent::BeginChangingCaption(std::string text, float interval) {
    BeginChangingCaption(std::move(text), interval, ActionExtensions::EmptyAction);
}
void TextWithCaptionSpeedParent::BeginChangingCaption(std::string text, float interval, Callback callback) {
    // Stored before the call below, which multiplies it by the text length to get the duration.
    intervalForCharacterDisplay = interval;
    BeginChangingCaption(std::move(text), std::move(callback));
}

// Starting again while a caption runs replaces it: the earlier callback is dropped without
// running.
void TextWithCaptionSpeedParent::BeginChangingCaption(std::string text, Callback callback) {
    currentText_ = std::move(text);
    isChangingCaption_ = true;
    callback_ = std::move(callback);
    textLength_ = engine::Utf16Length(currentText_);
    // For example, 20 units at 0.05 give a duration of 1 second.
    timeUntilDisplay_ = intervalForCharacterDisplay * static_cast<float>(textLength_);
    timeElapsed_ = engine::Time::realtimeSinceStartup();
    // No real count equals -1, so the first Update writes to the label even when the count is 0.
    lastUpdateCharacter_ = -1;
}

void TextWithCaptionSpeedParent::Update() {
    if (!isChangingCaption_) return;
    // A caption with no time to take (empty, or no interval) is whole at its first step.
    const float progress = timeUntilDisplay_ > 0.f
                               ? engine::Mathf::Clamp01((engine::Time::realtimeSinceStartup() - timeElapsed_) /
                                                        timeUntilDisplay_)
                               : 1.f;
    // The cast rounds down: 0.52 of 20 units shows 10, and all 20 appear only when progress
    // reaches 1.
    const int count = static_cast<int>(progress * static_cast<float>(textLength_));
    if (count == lastUpdateCharacter_) return;
    UpdateText(currentText_, count);
    // Stored before ImmidiateEnd, because a caption begun from its callback resets this to -1 and
    // a later write would undo that.
    lastUpdateCharacter_ = count;
    if (count >= textLength_) ImmidiateEnd();
}

void TextWithCaptionSpeedParent::ImmidiateEnd() {
    // Cleared before the callback runs, so that a caption begun there stays marked as running.
    isChangingCaption_ = false;
    SetText(currentText_);
    onEndChangingCaption.Invoke();
    // Moved out and replaced first, so a callback that begins another caption can set a new
    // callback_ without it being overwritten here.
    Callback callback = std::move(callback_);
    callback_ = ActionExtensions::EmptyAction;
    if (callback) callback();
}

}  // namespace popshop
