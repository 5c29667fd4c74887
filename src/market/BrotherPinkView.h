// The pink brother at the stall, one for the whole run. So far he only takes the request to
// start his tasting walk once a tank has been given for tasting; the walk itself comes with the
// market.
#pragma once
#include "core/SingletonBehaviour.h"

namespace popshop {

class BrotherPinkView : public SingletonBehaviour<BrotherPinkView> {
public:
    // Drops his move lock and starts the looping tasting walk.
    void StartTasting();

    bool IsTasting() const { return isTasting_; }
    bool IsMoveLocked() const { return moveLock_; }

protected:
    void Awake() override { CheckInstance(); }

private:
    bool isTasting_ = false;
    bool moveLock_ = false;
};

}  // namespace popshop
