// The engine layer's own version, shown by --help beside the game's.
#pragma once

namespace engine {

const char* EngineVersion();

}  // namespace engine
