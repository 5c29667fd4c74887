// A row of the "AutoCookData" worksheet: one level of the automatic cooker, its designed running
// hours, the units a run yields and the collected runs that lead to the next level. Kept in core
// because the kitchen's cooker and the shop's information screen both read it.
#pragma once

#include <nlohmann/json.hpp>

namespace popshop {

struct AutoCookData {
    int id = 0;
    int level = 0;
    int duration = 0;  // hours as designed; the game runs the remote "AutoCookTime" instead
    int earnCount = 0;
    int clearCount = 0;
};

void from_json(const nlohmann::json& row, AutoCookData& data);

}  // namespace popshop
