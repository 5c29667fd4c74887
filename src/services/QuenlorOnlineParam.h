// One remote ("online") parameter: its key in the remote text, its default text, and for whole
// numbers the range a remote value must keep to (outside it the default is read).
#pragma once

#include <climits>
#include <string>

namespace popshop {

struct QuenlorOnlineParam {
    std::string Key;
    std::string DefaultValue;
    int minValue = INT_MIN;
    int maxValue = INT_MAX;
};

}  // namespace popshop
