/*
 * Fills a conversation line from its JSON row, field by field, and finds the spoken words by
 * translation key: scriptId 12 looks up "Script/BrotherScript12", not the row's own text.
 */
#include "shell/BrotherScriptData.h"

#include "core/JsonHelper.h"
#include "core/ScriptLocalization.h"

namespace popshop {

std::string BrotherScriptData::Text() const { return Translate("Script/BrotherScript" + std::to_string(scriptId)); }

void from_json(const nlohmann::json& row, BrotherScriptData& data) {
    ReadJsonField(row, "scriptId", data.scriptId);
    ReadJsonField(row, "id", data.id);
    ReadJsonField(row, "text", data.text);
    ReadJsonField(row, "brother", data.brother);
    ReadJsonField(row, "blueFace", data.blueFace);
    ReadJsonField(row, "pinkFace", data.pinkFace);
}

}  // namespace popshop
