// Small records the progress record holds for the kitchen, the market and the mini-game: a held
// material, a cooked bulk-order item, the shop customisation slots, a mini-game score, and the
// int-to-int pair of the map codec.
#pragma once

#include "core/Const.h"
#include "core/ProductStockData.h"

namespace popshop {

struct MaterialData {
    int Id = 0;
    int Amount = 0;

    MaterialData() = default;
    MaterialData(int id, int amount) : Id(id), Amount(amount) {}
    bool operator==(const MaterialData&) const = default;
};

struct BulkOrderResultData {
    int Number = 0;  // item slot 1..3 of the bulk order in progress
    ProductRarity Rarity = ProductRarity::Normal;
    bool operator==(const BulkOrderResultData&) const = default;
};

// The customisation item placed in each slot; a new one holds the default items.
struct ShopCustomizeSettings {
    int SignBoard = Const::ShopCustomizeDefaultSignBoardId;
    int Decoration1 = Const::ShopCustomizeDefaultDecoration1Id;
    int Cart = Const::ShopCustomizeDefaultCartId;
    int Stock = Const::ShopCustomizeDefaultStockId;
    int Decoration2 = Const::ShopCustomizeDefaultDecoration2Id;
    bool operator==(const ShopCustomizeSettings&) const = default;
};

struct ScrollGameScoreData {
    int Id = 0;
    int Score = 0;
    bool operator==(const ScrollGameScoreData&) const = default;
};

struct KeyValueOfintint {
    int Key = 0;
    int Value = 0;
    bool operator==(const KeyValueOfintint&) const = default;
};

}  // namespace popshop
