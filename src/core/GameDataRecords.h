// Small records the progress record holds for the kitchen, the market and the mini-game: a held
// material, a cooked bulk-order item, the shop customisation slots, a mini-game score, and the
// int-to-int pair of the map codec.
#pragma once

#include <stdexcept>
#include <string>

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

// The five places of the stall a decoration can be bought for.
enum class ShopCustomizeCategory {
    Category1 = 1,  // signboard
    Category2 = 2,  // decoration 1
    Category3 = 3,  // cart
    Category4 = 4,  // stock gauge
    Category5 = 5,  // decoration 2
};

// The customisation item placed in each slot; a new one holds the default items.
struct ShopCustomizeSettings {
    int SignBoard = Const::ShopCustomizeDefaultSignBoardId;
    int Decoration1 = Const::ShopCustomizeDefaultDecoration1Id;
    int Cart = Const::ShopCustomizeDefaultCartId;
    int Stock = Const::ShopCustomizeDefaultStockId;
    int Decoration2 = Const::ShopCustomizeDefaultDecoration2Id;

    // The item of a slot; std::out_of_range naming "category" outside 1..5.
    int GetSetting(ShopCustomizeCategory category) const { return this->*SlotOf(category); }
    void SetSetting(ShopCustomizeCategory category, int id) { this->*SlotOf(category) = id; }
    // Places a decoration row (ShopCustomizeData) in the slot of its own category. Does not save.
    template <class Row>
    void SetSetting(const Row& row) {
        SetSetting(static_cast<ShopCustomizeCategory>(row.category), row.id);
    }

    bool operator==(const ShopCustomizeSettings&) const = default;

private:
    static int ShopCustomizeSettings::*SlotOf(ShopCustomizeCategory category) {
        switch (category) {
            case ShopCustomizeCategory::Category1: return &ShopCustomizeSettings::SignBoard;
            case ShopCustomizeCategory::Category2: return &ShopCustomizeSettings::Decoration1;
            case ShopCustomizeCategory::Category3: return &ShopCustomizeSettings::Cart;
            case ShopCustomizeCategory::Category4: return &ShopCustomizeSettings::Stock;
            case ShopCustomizeCategory::Category5: return &ShopCustomizeSettings::Decoration2;
        }
        throw std::out_of_range("category: " + std::to_string(static_cast<int>(category)) + " is not a customise category");
    }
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
