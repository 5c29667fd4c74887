// A call text of the bulk orders (row of the worksheet "BulkOrderTextData"): the order level it
// serves and the caller's request and thanks, shown from the localisation tables by the row's id.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace popshop {

class BulkOrderTextData {
public:
    int id = 0;
    int shopLevel = 0;
    std::string requestText;  // the designer's; players see RequestText()
    std::string thanksText;

    std::string RequestText() const;  // "Item/BulkOrderRequestText{0:0000}"
    std::string ThanksText() const;   // "Item/BulkOrderThanksText{0:0000}"
};

void from_json(const nlohmann::json& row, BulkOrderTextData& data);

}  // namespace popshop
