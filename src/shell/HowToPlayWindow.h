// The how-to-play dialog: a carousel of explanation pages turned by next and previous buttons,
// wrapping from the last page to the first and back.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "shell/DialogClosing.h"

namespace popshop {

class HowToPlayWindow : public engine::Component {
public:
    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> closeButton, nextButton, prevButton;
    std::vector<engine::Handle<engine::GameObject>> explainObjects;

    int PageIndex() const { return index_; }
    // (index + step + n) mod n; with no pages a click does nothing.
    static int Turn(int index, int step, int pageCount);

protected:
    void Start() override;

private:
    void Step(int step);
    int index_ = 0;
};

}  // namespace popshop
