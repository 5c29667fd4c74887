// A purchase paid from the wallet: the record changes, the wallet pays, GameData.Coin follows
// and the record is saved. When the save writes nothing at all, the record and the wallet are
// put back as they were, so nothing is bought and nothing is paid, and the failure is logged.
#pragma once
#include <functional>
#include <string_view>

#include "core/GameData.h"

namespace popshop {

// True when bought and saved; `what` names the purchase in the log.
bool PayAndSave(int price, const std::function<void(GameData&)>& change, std::string_view what);

}  // namespace popshop
