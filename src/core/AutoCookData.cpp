// Reading an automatic-cooker row.
#include "core/AutoCookData.h"

#include "core/JsonHelper.h"

namespace popshop {

// nlohmann::json finds this overload by argument-dependent lookup when a row is converted, so it
// has to stay in AutoCookData's namespace.
void from_json(const nlohmann::json& row, AutoCookData& data) {
    ReadJsonField(row, "id", data.id);
    ReadJsonField(row, "level", data.level);
    ReadJsonField(row, "duration", data.duration);
    ReadJsonField(row, "earnCount", data.earnCount);
    ReadJsonField(row, "clearCount", data.clearCount);
}

}  // namespace popshop
