// The one set of hooks the subsystems fill in.
#include "shell/ShellHooks.h"

namespace popshop {

ShellHooks& ShellHooks::Get() {
    static ShellHooks hooks;
    return hooks;
}

}  // namespace popshop
