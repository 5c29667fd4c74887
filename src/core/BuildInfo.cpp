#include "core/BuildInfo.h"

namespace popshop {

const char* GameVersion() { return "1.0.0"; }

}  // namespace popshop
