// The one call that registers everything the game needs before its first scene: the shell, then
// each subsystem with its scenes, templates and answers to the shell.
#pragma once

namespace popshop {

void RegisterGame();

}  // namespace popshop
