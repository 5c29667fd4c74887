// The pan harness's scripted shake (tests/harness/scripts/pan_tutorial_shake.txt, written for a
// touch at frame 30) moved so that its touch comes at another frame, without its quit: the
// whole-game runs play the same shake wherever their cooking starts.
#pragma once

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace popshop::e2e {

inline std::string ShakeFrom(long touchFrame) {
    std::ifstream in(std::string(POPSHOP_SOURCE_DIR) + "/tests/harness/scripts/pan_tutorial_shake.txt");
    std::ostringstream shifted;
    const std::regex step(R"(^frame (\d+) (.*)$)");
    std::string line;
    std::smatch match;
    while (std::getline(in, line))
        if (std::regex_match(line, match, step) && match[2] != "quit")
            shifted << "frame " << std::stol(match[1]) - 30 + touchFrame << " " << match[2] << "\n";
    return shifted.str();
}

}  // namespace popshop::e2e
