// The one way every main screen wires its header to the progress record: the wallet shows the
// record's coins, the gauge its level and hearts, each change of the saved hearts is added to the
// gauge as the difference to the one before, and a full gauge opens the level-up for the next
// level. A screen passes its own conditions in a LevelUpOffer; the component form wires a screen
// that has no Start of its own (the frames of screens still to come) when it starts.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/rx/Observable.h"

namespace popshop {

struct LevelUpOffer {
    double delaySeconds = 0.4;  // the screen starts listening this long after it has set up
    // While this last said true, a full report waits; it is offered once it says false (the
    // field's fever). The default stream says nothing: never busy.
    engine::Observable<bool> busy;
    // A report while this holds is dropped (the kitchen before the first play). Empty: none is.
    std::function<bool()> skip;
    std::function<void()> beforeOpen;  // just before the dialog opens (hide the brothers, pause)
    std::function<void()> onComplete;  // handed to the dialog, run after it and what follows it
};

class MainScreenProgress : public engine::Component {
public:
    // Wires the header of `screen`'s scene; the subscriptions end with `screen`.
    static void Wire(engine::Component& screen, LevelUpOffer offer = {});
    // The rule of a screen whose play is still to come: no level-up before the first play is done.
    static LevelUpOffer FrameOffer();

protected:
    void Start() override;
};

}  // namespace popshop
