/*
 * Holds the game's version text, defined here once for its callers.
 */
#include "core/BuildInfo.h"

namespace popshop {

const char* GameVersion() { return "1.1.0"; }

}  // namespace popshop
