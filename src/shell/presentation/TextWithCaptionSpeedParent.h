// Typewriter label: reveals a caption a character at a time on real time (so it keeps going while
// the game is paused), touching the label only when the count of characters shown changes. The
// two kinds differ in what they show of a half-revealed caption. Lengths are 16-bit text units.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace popshop {

class TextWithCaptionSpeedParent : public engine::ui::Text {
public:
    using Callback = std::function<void()>;

    engine::ui::UiEvent<> onEndChangingCaption;  // after each caption has been fully revealed
    float intervalForCharacterDisplay = 0.05f;   // real seconds per character

    bool IsChangingCaption() const { return isChangingCaption_; }
    float TimeUnitlDisplay() const { return timeUntilDisplay_; }

    // Without a text the caption is what the label shows now; an interval given here stays for
    // later captions; without a callback nothing extra runs at the end.
    void BeginChangingCaption();
    void BeginChangingCaption(std::string text);
    void BeginChangingCaption(Callback callback);
    void BeginChangingCaption(std::string text, Callback callback);
    void BeginChangingCaption(float interval);
    void BeginChangingCaption(float interval, Callback callback);
    void BeginChangingCaption(std::string text, float interval);
    void BeginChangingCaption(std::string text, float interval, Callback callback);
    // Shows the whole caption, raises onEndChangingCaption, then runs this caption's callback
    // (once: a later call raises the event again but runs no callback).
    void ImmidiateEnd();

protected:
    // Shows the first `displayCharacterCount` units of the caption.
    virtual void UpdateText(const std::string& currentText, int displayCharacterCount) = 0;
    void Update() override;

private:
    bool isChangingCaption_ = false;
    float timeUntilDisplay_ = 0.f;
    std::string currentText_;
    float timeElapsed_ = 0.f;  // real time at which the caption began
    int lastUpdateCharacter_ = -1;
    int textLength_ = 0;
    Callback callback_;
};

}  // namespace popshop
