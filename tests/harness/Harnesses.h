// The harness programs' table: each harness registers its scenes over the game's and names the
// scene the run starts in. popshop_harness takes popshop's options plus --harness NAME.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace popshop::harness {

struct Harness {
    std::string name;         // what --harness takes
    std::string description;  // one line for --help
    std::function<void()> registerScenes;
    std::string firstScene;
};

const std::vector<Harness>& Harnesses();

// One entry per harness, each in its own file.
Harness PanHarness();
Harness StallHarness();
Harness CookingHarness();
Harness BulkHarness();

}  // namespace popshop::harness
