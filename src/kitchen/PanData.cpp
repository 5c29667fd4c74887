// Pan rows: texts, templates and the worksheet reader.
#include "kitchen/PanData.h"

#include "core/JsonHelper.h"
#include "core/ScriptLocalization.h"
#include "engine/core/Resources.h"

namespace popshop {

// Fills a pan from a worksheet row and finds its texts and templates. The shown texts are
// translated by id, so the name and text read from the row play no part in them, while the model
// and the icon both come from prefabName under different folders.
std::string PanData::Name() const { return Translate(TermKeyWithId("Item/PanName", id)); }
std::string PanData::Text() const { return Translate(TermKeyWithId("Item/PanText", id)); }

const engine::ObjectTemplate* PanData::GetPrefab() const { return engine::Resources::LoadTemplate(PrefabPath()); }
const engine::ObjectTemplate* PanData::GetIconPrefab() const {
    return engine::Resources::LoadTemplate(IconPrefabPath());
}

// The JSON library finds this function by argument-dependent lookup, so it has to stay in the
// namespace of PanData with this signature.
void from_json(const nlohmann::json& row, PanData& data) {
    ReadJsonField(row, "id", data.id);
    ReadJsonField(row, "name", data.name);
    ReadJsonField(row, "text", data.text);
    ReadJsonField(row, "rarity", data.rarity);
    ReadJsonField(row, "prefabName", data.prefabName);
    ReadJsonField(row, "panFactor", data.panFactor);
    ReadJsonField(row, "deadZone", data.deadZone);
    ReadJsonField(row, "baseIncreaseSpeed", data.baseIncreaseSpeed);
    ReadJsonField(row, "coldIncreaseSpeed", data.coldIncreaseSpeed);
    ReadJsonField(row, "hotIncreaseSpeed", data.hotIncreaseSpeed);
    ReadJsonField(row, "maxDecreaseSpeed", data.maxDecreaseSpeed);
    ReadJsonField(row, "yellowSize", data.yellowSize);
    ReadJsonField(row, "randomRange", data.randomRange);
}

}  // namespace popshop
