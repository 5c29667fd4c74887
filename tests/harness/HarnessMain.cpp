// popshop_harness: runs one piece of the game on its own, under stand-ins for what is not built
// around it yet, with all of popshop's options (window or headless, scripts, screenshots).
//   popshop_harness --harness pan|stall|cooking|bulk [popshop options]
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "App.h"
#include "CommandLine.h"
#include "Harnesses.h"

namespace popshop::harness {

// Turns the command line into one chosen harness and runs App with its scene registration and
// first scene. Main takes the harness option out before ParseCommandLine gets the remaining
// arguments, and a CommandLineError from either step or from the lookup ends in the same message
// and exit code 2. The list is static, so the pointer Main keeps into it stays valid while App
// runs.
const std::vector<Harness>& Harnesses() {
    static const std::vector<Harness> all{PanHarness(), StallHarness(), CookingHarness(), BulkHarness()};
    return all;
}

namespace {

std::string Usage() {
    std::string text = UsageText("popshop_harness --harness NAME");
    text += "\nharnesses:\n";
    // Pads names to 18 columns, so "cooking" gets 11 spaces; the size test keeps the unsigned
    // subtraction from wrapping on longer names.
    for (const auto& h : Harnesses()) text += "  " + h.name + std::string(h.name.size() < 18 ? 18 - h.name.size() : 1, ' ') + " " + h.description + "\n";
    return text;
}

// Takes "--harness NAME" (or "--harness=NAME") out of the arguments.
std::optional<std::string> TakeHarnessName(std::vector<std::string>& args) {
    std::optional<std::string> name;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--harness" && i + 1 < args.size()) {
            if (name) throw CommandLineError("--harness is given twice");
            name = args[i + 1];
            args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
            // The erase moved the next argument to this index, so step back to visit it; at 0 the
            // unsigned wrap is undone by the loop's ++i.
            --i;
        } else if (args[i].rfind("--harness=", 0) == 0) {
            if (name) throw CommandLineError("--harness is given twice");
            // 10 is the length of "--harness="; nothing after it gives an empty name that still
            // counts as given.
            name = args[i].substr(10);
            args.erase(args.begin() + static_cast<long>(i));
            --i;
        } else if (args[i] == "--harness") {
            throw CommandLineError("--harness needs a value (NAME)");
        }
    }
    return name;
}

}  // namespace

int Main(std::vector<std::string> args) {
    AppOptions options;
    const Harness* chosen = nullptr;
    try {
        std::optional<std::string> name = TakeHarnessName(args);
        options = ParseCommandLine(args);
        // Answered before the name is required, so help works without a harness.
        if (options.help) {
            std::printf("%s", Usage().c_str());
            return 0;
        }
        if (!name) throw CommandLineError("--harness NAME is needed");
        for (const auto& h : Harnesses())
            if (h.name == *name) chosen = &h;
        if (!chosen) throw CommandLineError("no harness named \"" + *name + "\"");
    } catch (const CommandLineError& e) {
        std::fprintf(stderr, "popshop_harness: %s\n\n%s", e.what(), Usage().c_str());
        return 2;
    }
    return App(std::move(options), {chosen->registerScenes, chosen->firstScene}).Run();
}

}  // namespace popshop::harness

int main(int argc, char** argv) { return popshop::harness::Main(std::vector<std::string>(argv + 1, argv + argc)); }
