// The stall harness end to end on a stocked save: customers take the three order slots in turn,
// sold packages leave the cart and come back from the tank, and the pink brother walks.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "GameRun.h"
#include "MarketSave.h"

namespace popshop::e2e {
namespace {

constexpr int kRunTimeLimit = 240;

bool Printed(const LaunchResult& run, const std::string& line) { return run.output.find(line) != std::string::npos; }

// Error lines of the run, but the publisher stand-in's own note that it runs off Android.
std::vector<std::string> Errors(const LaunchResult& run) {
    std::vector<std::string> errors;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[error]") != std::string::npos && line.find("android end") == std::string::npos) errors.push_back(line);
    return errors;
}

TEST(StallHarnessRun, CustomersQueueAtTheThreeSlotsAndPackagesGoAndReturn) {
    GameRun game("popshop_harness");
    game.TimeLimit(kRunTimeLimit);
    WriteStallSave(game, {"--harness", "stall"});
    LaunchResult run = game.Script("frame 30 key Space\n")  // a VIP series: five units each, a queue
                           .Screenshot(1200, "queue")
                           .Args({"--harness", "stall"})
                           .Frames(3000)
                           .Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Printed(run, "stall harness: 20 units on the shelf, 10 tasting portions")) << run.output;
    std::set<int> slots;
    static const std::regex kSlot("stall harness: slot (\\d) taken");
    for (std::sregex_iterator it(run.output.begin(), run.output.end(), kSlot), end; it != end; ++it)
        slots.insert(std::stoi((*it)[1]));
    EXPECT_EQ(slots, (std::set<int>{0, 1, 2})) << run.output;
    EXPECT_TRUE(Printed(run, "stall harness: packages sold from")) << run.output;
    EXPECT_TRUE(Printed(run, "stall harness: packages back at")) << run.output;
    EXPECT_TRUE(Printed(run, "stall harness: the pink brother walks")) << run.output;
    EXPECT_TRUE(Errors(run).empty()) << Errors(run).front();
}

}  // namespace
}  // namespace popshop::e2e
