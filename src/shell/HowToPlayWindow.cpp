// How-to-play pages and the close.
#include "shell/HowToPlayWindow.h"

#include "engine/rx/OwnerStreams.h"
#include "shell/UiStreams.h"

namespace popshop {

// Turns the explanation pages in a ring and closes the window's scene on the first close click.
// The buttons call Step, which gets the new index from Turn and then shows that page alone.
int HowToPlayWindow::Turn(int index, int step, int pageCount) {
    if (pageCount <= 0) return index;
    // Adding pageCount keeps the sum from going negative on a step back: with 3 pages, 0 - 1 + 3
    // gives 2, and 2 + 1 + 3 wraps to 0.
    return (index + step + pageCount) % pageCount;
}

void HowToPlayWindow::Start() {
    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] {
            DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::HowToPlay);
        });
    if (auto* next = nextButton.get()) OnClickAsObservable(*next).Subscribe([this] { Step(1); }).AddTo(*this);
    if (auto* prev = prevButton.get()) OnClickAsObservable(*prev).Subscribe([this] { Step(-1); }).AddTo(*this);
}

void HowToPlayWindow::Step(int step) {
    const int pages = static_cast<int>(explainObjects.size());
    if (pages == 0) return;  // nothing to turn to
    index_ = Turn(index_, step, pages);
    // Sets every page, not just the old and new ones, so whichever was active before is switched
    // off.
    for (int i = 0; i < pages; ++i)
        if (auto* page = explainObjects[static_cast<std::size_t>(i)].get()) page->SetActive(i == index_);
}

}  // namespace popshop
