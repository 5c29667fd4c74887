// Call-text rows: their translated texts and the worksheet reader.
#include "kitchen/BulkOrderTextData.h"

#include "core/JsonHelper.h"
#include "core/ScriptLocalization.h"

namespace popshop {

// Reads call-text rows from JSON and supplies their translated request and thanks. Both methods
// build the translation key from the row's id, so a change to requestText or thanksText in the
// sheet does not alter what they return.
std::string BulkOrderTextData::RequestText() const { return Translate(TermKeyWithId("Item/BulkOrderRequestText", id)); }
std::string BulkOrderTextData::ThanksText() const { return Translate(TermKeyWithId("Item/BulkOrderThanksText", id)); }

void from_json(const nlohmann::json& row, BulkOrderTextData& data) {
    ReadJsonField(row, "id", data.id);
    ReadJsonField(row, "shopLevel", data.shopLevel);
    ReadJsonField(row, "requestText", data.requestText);
    ReadJsonField(row, "thanksText", data.thanksText);
}

}  // namespace popshop
