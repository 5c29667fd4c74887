// popshop entry point: reads the command line and runs the game (the run loop comes with the engine core).
#include <cstdio>
#include <cstring>

#include "core/BuildInfo.h"
#include "engine/base/Version.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("%s %s (engine %s)\n", popshop::kGameName, popshop::GameVersion(), engine::EngineVersion());
            return 0;
        }
    }
    return 0;
}
