// The shell's input source, released until one is installed.
#include "shell/ShellInput.h"

namespace popshop {

ShellInput::Source& ShellInput::Current() {
    static Source source;
    return source;
}

void ShellInput::Use(Source source) { Current() = std::move(source); }

bool ShellInput::PointerHeld() {
    auto& held = Current().pointerHeld;
    return held && held();
}

bool ShellInput::BackKeyDown() {
    auto& down = Current().backKeyDown;
    return down && down();
}

}  // namespace popshop
