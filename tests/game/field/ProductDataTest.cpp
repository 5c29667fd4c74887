/*
 * Checks how a product row turns its fields into materials, grade prices, texts and template
 * paths, and how rows are read from JSON, with one check of the mapping from plant lines to
 * upgrade types. The product tests start from the row built by Row and change single fields.
 * Localization tables and registered templates are shared by the whole process, so the tests that
 * set them also take them away again.
 */
#include <gtest/gtest.h>

#include "core/JsonHelper.h"
#include "engine/base/Localization.h"
#include "field/FieldUpgradeData.h"
#include "core/ProductData.h"
#include "engine/core/ObjectTemplate.h"

using namespace popshop;

namespace {

// Only the first material gets a count; the other two keep their default of 1. A material3Id of 0
// makes a row with two materials.
ProductData Row(int material3Id = 9) {
    ProductData row;
    row.id = 12;
    row.material1Id = 1;
    row.material2Id = 4;
    row.material3Id = material3Id;
    row.material1Count = 5;
    row.rarity1Price = 10;
    row.rarity2Price = 12;
    row.rarity3Price = 15;
    row.rarity4Price = 20;
    row.rarity5Price = 30;
    row.rarity6Price = 50;
    return row;
}

}  // namespace

TEST(ProductData, MaterialListScalesWithThePortions) {
    ProductData row = Row();
    EXPECT_EQ(row.MaterialList(), (std::vector<ProductData::MaterialAmount>{{1, 5}, {4, 1}, {9, 1}}));
    const auto before = row.MaterialList();
    // Each count is multiplied by the portions: 5 x 3 = 15, and 1 x 3 = 3 for the other two.
    row.ChangeAmount(3);
    EXPECT_EQ(row.MaterialList(), (std::vector<ProductData::MaterialAmount>{{1, 15}, {4, 3}, {9, 3}}));
    EXPECT_EQ(before[0].second, 5);  // a list taken earlier keeps its values
    const auto& held = row.MaterialList();  // also one held by reference
    // The new amount replaces the old one, so the first count becomes 5 x 7 = 35 and not 15 x 7.
    // The list held from before must still read 15.
    row.ChangeAmount(7);
    EXPECT_EQ(held[0].second, 15);
    EXPECT_EQ(row.MaterialList()[0].second, 35);
    // The copy takes its own number of portions: 5 x 2 = 10, although row itself stands at 7.
    ProductData copy(row, 2);
    EXPECT_EQ(copy.MaterialList()[0], (ProductData::MaterialAmount{1, 10}));
    EXPECT_EQ(Row().GetMaterialCount(), 3);
    EXPECT_EQ(Row(0).GetMaterialCount(), 2);
}

TEST(ProductData, GradePricesFollowTheGradeAndRefuseOthers) {
    const ProductData row = Row();
    struct Case { ProductRarity rarity; int price; };
    for (auto [rarity, price] : {Case{ProductRarity::Normal, 10}, {ProductRarity::Yellow, 12}, {ProductRarity::Copper, 15},
                                 {ProductRarity::Silver, 20}, {ProductRarity::Gold, 30}, {ProductRarity::Rainbow, 50}})
        EXPECT_EQ(row.GetRarityPrice(rarity), price);
    try {
        // 7 is not one of the grades. FAIL is reached only when nothing is thrown, and an
        // exception of another type is not caught here and fails the test as well.
        row.GetRarityPrice(static_cast<ProductRarity>(7));
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("rarity"), std::string::npos);
    }
}

TEST(ProductData, TextsAndTemplatesComeFromTheIdAndPrefabName) {
    engine::Localization::Reset();
    // The keys carry the id padded to four digits: 12 becomes 0012 and 123 becomes 0123.
    engine::Localization::SetTable("English", {{"Item/ProductName0012", "Maple"}, {"Item/ProductText0123", "Sweet"}});
    ProductData row = Row();
    EXPECT_EQ(row.Name(), "Maple");
    row.id = 123;
    EXPECT_EQ(row.Text(), "Sweet");
    // Row leaves prefabName alone, and the paths then use package_salt whatever the id is.
    EXPECT_EQ(row.IconPrefabPath(), "PopcornIcons/package_salt");
    EXPECT_EQ(row.LargePrefabPath(), "PopcornLargeIcons/package_salt");
    EXPECT_EQ(row.MarketPrefabPath(), "Popcorns/package_salt");
    EXPECT_EQ(row.ToppingPrefabPath(), "PopcornToppings/package_salt");
    row.prefabName = "package_maple";
    EXPECT_EQ(row.MarketPrefabPath(), "Popcorns/package_maple");
    engine::Localization::Reset();
}

TEST(JsonHelper, RowsIgnoreUnknownKeysAndKeepDefaultsForMissingOnes) {
    // The first row has an unknown key and no price, the second no id; neither stops the other
    // from being read.
    const auto rows = JsonHelper::JsonToArray<ProductData>(R"([{"id": 3, "colour": "red"}, {"price": 7}])");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 3);
    EXPECT_EQ(rows[0].price, 0);
    EXPECT_EQ(rows[1].price, 7);
    EXPECT_TRUE(JsonHelper::JsonToArray<ProductData>("[]").empty());
    // The first five are a wrong type, an object instead of an array, an element that is no
    // object, a text cut short and an empty text. Among the numbers, 4294967296 is 2^32, which
    // would turn into 0 if it were merely cut to 32 bits.
    for (const char* bad : {"[{\"id\": \"three\"}]", "{}", "[1]", "[{]", "",
                            "[{\"id\": 1e999}]",                // a number too large to read at all
                            "[{\"id\": 3e9}]", "[{\"id\": -2147483649}]", "[{\"id\": 4294967296}]",
                            "[{\"id\": 1e300}]"})               // beyond an int field
        EXPECT_THROW(JsonHelper::JsonToArray<ProductData>(bad), WorksheetFormatError) << bad;
    const auto edges = JsonHelper::JsonToArray<ProductData>(R"([{"id": 2147483647}, {"id": -2147483648}, {"id": 7.9}])");
    EXPECT_EQ(edges[0].id, 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the minimum cannot be
    // written as one int literal.
    EXPECT_EQ(edges[1].id, -2147483647 - 1);
    EXPECT_EQ(edges[2].id, 7);  // a fraction is cut off
}

TEST(FieldUpgradeData, LineTypesMapToUpgradeTypes) {
    EXPECT_EQ(FieldUpgradeData::PlantTypeToUpgradeType(PlantLineType::Top), CornFieldUpgradeType::FieldTop);
    EXPECT_EQ(FieldUpgradeData::PlantTypeToUpgradeType(PlantLineType::Bottom), CornFieldUpgradeType::FieldBottom);
    EXPECT_THROW(FieldUpgradeData::PlantTypeToUpgradeType(static_cast<PlantLineType>(3)), std::out_of_range);
}

TEST(ProductData, TemplatesLoadFromTheirFolders) {
    // A flavour of its own: the game's templates, registered by other tests, stay out of the way.
    const auto& icon = engine::ObjectTemplates::Register("PopcornIcons/package_probe", [](engine::GameObject&) {});
    ProductData row = Row();
    row.prefabName = "package_probe";
    // Compares addresses: the row must return the registered template itself, not a copy.
    EXPECT_EQ(row.GetIconPrefab(), &icon);
    EXPECT_EQ(row.GetMarketPrefab(), nullptr);  // no such template
    engine::ObjectTemplates::Unregister("PopcornIcons/package_probe");
}
