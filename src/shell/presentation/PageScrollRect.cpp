// Paging on top of the scroll view.
#include "shell/presentation/PageScrollRect.h"

#include <cmath>

#include "core/BehaviourExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace popshop {

// Page n is shown when the content's x is -n * pageWidth_, so drags and buttons are turned into a
// page number and ChangePage eases the content there. prevPageIndex_ is the page aimed at and
// changes at once, while prevPageIndexLate_ follows on arrival. Without a grid in the content
// pageWidth_ stays 0, and HasPages then blocks every move.
void PageScrollRect::Awake() {
    if (auto* grid = content ? content->GetComponent<engine::ui::GridLayoutGroup>() : nullptr)
        pageWidth_ = grid->cellSize.x + grid->spacing.x;
    if (auto* prev = prevButton.get()) {
        prev->gameObject().SetActive(prevPageIndex_ > 0);
        // Counting from the settled page means a second press during a move aims at the same page
        // again.
        prev->onClick.AddListener([this] { ChangePage(prevPageIndexLate_ - 1); });
    }
    if (auto* next = nextButton.get()) next->onClick.AddListener([this] { ChangePage(prevPageIndexLate_ + 1); });
}

int PageScrollRect::PageCount() const { return content ? content->childCount() : 0; }

// With no pages the upper limit would be -1, so callers check HasPages first.
int PageScrollRect::Clamp(int pageIndex) const { return engine::Mathf::Clamp(pageIndex, 0, PageCount() - 1); }

float PageScrollRect::ContentX() const { return content->anchoredPosition().x; }

void PageScrollRect::SetContentX(float x) { content->SetAnchoredPosition({x, content->anchoredPosition().y}); }

void PageScrollRect::StopPageAnimation() {
    BehaviourExtensions::SafeStopRoutine(*this, pageAnimation_);
    pageAnimation_ = {};
}

void PageScrollRect::ShowButtons(int pageIndex) {
    if (auto* prev = prevButton.get()) prev->gameObject().SetActive(pageIndex > 0);
    if (auto* next = nextButton.get()) next->gameObject().SetActive(pageIndex < PageCount() - 1);
}


void PageScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
    // Leftover scroll speed would pull against the page move.
    StopMovement();
    if (!HasPages()) return;
    // With pages 300 wide, x = -470 gives -1.57, rounded to -2, so page 2.
    int page = -static_cast<int>(engine::Mathf::Round(ContentX() / pageWidth_));
    // A flick within the page turns it against the finger's last movement.
    if (page == prevPageIndex_ && std::fabs(eventData.delta.x) >= FlickPixels)
        page -= static_cast<int>(engine::Mathf::Sign(eventData.delta.x));
    // A flick at either end can give -1 or PageCount(); ChangePage clamps it.
    ChangePage(page);
}

void PageScrollRect::OnPointerDown(engine::PointerEventData&) { StopPageAnimation(); }

void PageScrollRect::ChangePage(int pageIndex) {
    if (!HasPages()) return;
    const int page = Clamp(pageIndex);
    const float target = -static_cast<float>(page) * pageWidth_;
    const float from = ContentX();
    if (from != target) {
        StopPageAnimation();
        // At 0.2 s per page, 450 units over pages 300 wide take 0.3 s.
        const float seconds = duration * std::fabs(from - target) / pageWidth_;
        pageAnimation_ = BehaviourExtensions::CallLerpRealtime(
            *this, seconds,
            [this, from, target](float t) {
                t = engine::Mathf::Clamp01(t);
                SetContentX(from + (target - from) * t * t);
            },
            [this, page] {
                // Done on arrival only, so a move stopped by a press reports no page.
                prevPageIndexLate_ = page;
                ShowButtons(page);
                onPageChanged_.Invoke(page);
            });
    }
    // Also set when no move is needed, as OnEndDrag compares against it to detect a flick.
    prevPageIndex_ = page;
}

void PageScrollRect::ImmediateChangePage(int pageIndex) {
    if (!HasPages()) return;
    const int page = Clamp(pageIndex);
    const float target = -static_cast<float>(page) * pageWidth_;
    if (ContentX() != target) {
        StopPageAnimation();
        SetContentX(target);
    }
    ShowButtons(page);
    prevPageIndex_ = prevPageIndexLate_ = page;
}

}  // namespace popshop
