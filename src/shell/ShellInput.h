// What the shell reads of the player's input each frame: whether the primary pointer is held
// and whether the back key (Escape) went down. The app points it at the engine's input; tests
// set their own source.
#pragma once
#include <functional>

namespace popshop {

class ShellInput {
public:
    struct Source {
        std::function<bool()> pointerHeld;
        std::function<bool()> backKeyDown;
    };
    // Replaces the source; an empty function reads as released.
    static void Use(Source source);
    static bool PointerHeld();
    static bool BackKeyDown();

private:
    static Source& Current();
};

}  // namespace popshop
