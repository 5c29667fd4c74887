/*
 * Returns a string literal, so the pointer stays valid throughout and must not be freed.
 */
#include "engine/base/Version.h"

namespace engine {

const char* EngineVersion() { return "0.1.0"; }

}  // namespace engine
