// The keys the game reads: Space (jump, skip) and Escape, which is also the back key (the
// Android back button arrives as Escape). Return, Backspace, Delete and the arrows serve the
// number field.
#pragma once

namespace engine {

enum class KeyCode { None, Space, Escape, Return, Backspace, Delete, LeftArrow, RightArrow, Count };

}  // namespace engine
