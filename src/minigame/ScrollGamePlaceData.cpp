// Reading a mini-game place row; its title.
#include "minigame/ScrollGamePlaceData.h"

#include "core/JsonHelper.h"
#include "core/ScriptLocalization.h"

namespace popshop {

// Fills a place row from JSON field by field and forms its title term from the row's id, not its
// placeId, so two rows of one place with different ids give different terms.
std::string ScrollGamePlaceData::StageName() const { return Translate(TermKeyWithId("Item/ScrollGamePlaceName", id)); }

void from_json(const nlohmann::json& row, ScrollGamePlaceData& data) {
    ReadJsonField(row, "id", data.id);
    ReadJsonField(row, "placeId", data.placeId);
    ReadJsonField(row, "needScore", data.needScore);
    ReadJsonField(row, "itemId", data.itemId);
    ReadJsonField(row, "recipeId", data.recipeId);
    ReadJsonField(row, "customizeId", data.customizeId);
}

}  // namespace popshop
