// The stall's sign board: the normal board, or the tasting board with the minutes and seconds of
// tasting left, ticking once a second until the time is up.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/ui/TextMesh.h"

namespace popshop {

class MarketSignBoardView : public engine::Component {
public:
    // The localised prefix, minutes, a full-width colon, seconds: "Tasting ends in 04：05".
    static inline const std::string remainTimeFormat = "{0}{1:D2}\uFF1A{2:D2}";

    engine::Handle<engine::ui::TextMesh> remainTimeText;
    engine::Handle<engine::GameObject> normalBoardObject, tastingBoardObject;

    void SetActiveTastingBoard(bool tasting);
    // Minutes of max(0, seconds) capped at 99, and the seconds within the minute.
    void SetTime(int seconds);
    // Shows remaining, remaining − 1, … 0 a second apart (each followed by `onInterval`), then the
    // time-up text and `onComplete`. Either callback may be empty.
    void SetTimer(int remaining, std::function<void()> onInterval, std::function<void()> onComplete);
    // Stops the timer and shows the time-up text; no callback runs.
    void CancelTasting();

protected:
    void Awake() override;

private:
    void ShowText(const std::string& text);
    engine::SerialDisposable timerDispose_;
};

}  // namespace popshop
