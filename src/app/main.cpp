// popshop entry point: reads the command line and runs the app.
#include <cstdio>
#include <string>
#include <vector>

#include "App.h"
#include "CommandLine.h"
#include "core/BuildInfo.h"
#include "engine/base/Version.h"

int main(int argc, char** argv) {
    // Skips argv[0], the program's name, so the parser sees only arguments.
    std::vector<std::string> args(argv + 1, argv + argc);
    popshop::AppOptions options;
    try {
        options = popshop::ParseCommandLine(args);
    } catch (const popshop::CommandLineError& e) {
        // The usage goes to stderr and the exit status is 2, which tells a bad command line from
        // the 0 of --help.
        std::fprintf(stderr, "popshop: %s\n\n%s", e.what(), popshop::UsageText("popshop").c_str());
        return 2;
    }
    // Answered before an App is built, so --help starts nothing.
    if (options.help) {
        std::printf("%s %s (engine %s)\n\n%s", popshop::kGameName, popshop::GameVersion(), engine::EngineVersion(),
                    popshop::UsageText("popshop").c_str());
        return 0;
    }
    return popshop::App(std::move(options)).Run();
}
