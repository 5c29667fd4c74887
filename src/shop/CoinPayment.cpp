/*
 * Applies the purchase in memory first and saves second, keeping a full copy of the record and the
 * earlier coin count, so both can be put back if the save fails.
 */
#include "shop/CoinPayment.h"

#include <string>

#include "core/GameDataManager.h"
#include "engine/base/Log.h"
#include "shop/CoinManager.h"

namespace popshop {

bool PayAndSave(int price, const std::function<void(GameData&)>& change, std::string_view what) {
    GameData& data = GameDataManager::GameData();
    const GameData before = data;
    CoinManager& wallet = CoinManager::Instance();
    const int walletBefore = wallet.OwnCoin();
    change(data);
    wallet.SubCoin(price);
    // Read back from the wallet, so the record stores what the wallet really holds.
    data.SetCoin(wallet.OwnCoin());
    if (GameDataManager::TrySaveGameData()) return true;
    data = before;
    wallet.ChangeCoin(walletBefore);
    engine::Log::Error(std::string(what) + ": the purchase could not be saved; it is undone and nothing was paid");
    return false;
}

}  // namespace popshop
