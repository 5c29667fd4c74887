// A horizontal scroll view over a row of equal pages (the content's grid cells): after a drag
// it settles on a whole page, a flick of 5 pixels or more within a page turns it, the previous
// and next buttons step one page from the settled one, and onPageChanged reports each page
// settled on. Page moves ease in (t²) on real time over `duration` per page width; a press on
// the view freezes a move where it is. A view without pages, or with pages of no width, stays.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "shell/presentation/PageChangedEvent.h"

namespace popshop {

class PageScrollRect : public engine::ui::ScrollRect, public engine::IPointerDownHandler {
public:
    static constexpr float FlickPixels = 5.f;

    float duration = 0.2f;  // seconds per page width
    engine::Handle<engine::ui::Button> prevButton, nextButton;

    PageChangedEvent& OnPageChanged() { return onPageChanged_; }
    float PageWidth() const { return pageWidth_; }
    int PageCount() const;
    int AimedPage() const { return prevPageIndex_; }
    int SettledPage() const { return prevPageIndexLate_; }

    // Moves to the page at once (clamped), updating the buttons; no event.
    void ImmediateChangePage(int pageIndex);
    // Eases to the page (clamped); nothing when the content is there already.
    void ChangePage(int pageIndex);

    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    bool HasPages() const { return PageCount() > 0 && pageWidth_ > 0.f; }
    int Clamp(int pageIndex) const;
    float ContentX() const;
    void SetContentX(float x);
    void ShowButtons(int pageIndex);
    void StopPageAnimation();

    PageChangedEvent onPageChanged_;
    float pageWidth_ = 0.f;
    int prevPageIndex_ = 0;
    int prevPageIndexLate_ = 0;
    engine::Coroutine pageAnimation_;
};

}  // namespace popshop
