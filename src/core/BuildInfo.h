// The game's own name and version as the command line and the save's version check show them.
#pragma once

namespace popshop {

inline constexpr const char* kGameName = "popshop";
const char* GameVersion();

}  // namespace popshop
