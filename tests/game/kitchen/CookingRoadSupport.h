// The cooking road as its tests play it: the game's scenes over the test runtime, recipe, shop
// and pan rows of a test's own, and the hand-off a scene of the road expects in the cache.
#pragma once

#include <memory>
#include <vector>

#include "core/Const.h"
#include "core/ProductData.h"
#include "engine/core/Object.h"
#include "kitchen/PanData.h"
#include "kitchen/PopcornGameManager.h"
#include "kitchen/ProductViewType.h"
#include "shop/ShopData.h"
#include "tests/game/field/FieldTestSupport.h"

namespace popshop::testing {

// A recipe: `corn` corn seed and one each of material 2 and (when set) material 3 a batch.
inline std::shared_ptr<ProductData> Recipe(int id, int shopLevel, int volume = 10, int corn = 5, int material2 = 2,
                                           int material3 = 0) {
    auto row = std::make_shared<ProductData>();
    row->id = id;
    row->shopLevel = shopLevel;
    row->price = 5;
    row->volume = volume;
    row->material1Id = 1;
    row->material1Count = corn;
    // Only the ids are set for materials 2 and 3. Their counts keep the defaults of ProductData,
    // so a change to those defaults changes what every recipe made here costs.
    row->material2Id = material2;
    row->material3Id = material3;
    // The six prices differ and rise with rarity, so a wrong rarity shows up as a wrong price.
    // Rarity 1 equals the plain price of 5.
    row->rarity1Price = 5;
    row->rarity2Price = 6;
    row->rarity3Price = 8;
    row->rarity4Price = 10;
    row->rarity5Price = 15;
    row->rarity6Price = 25;
    row->prefabName = "package_salt";
    return row;
}

inline std::shared_ptr<ShopData> ShopRow(int id, int itemId, ItemCategory category, int price = 10, bool hidden = false) {
    // The values are matched to the fields of ShopData by position, so reordering those fields
    // means reordering this list. The seventh value follows from the category: 1 for Material, 2
    // for anything else.
    return std::make_shared<ShopData>(ShopData{id, itemId, "", price, "", static_cast<int>(category),
                                               category == ItemCategory::Material ? 1 : 2, "salt", hidden ? 1 : 0});
}

// A test first sets its rows and calls Cache, then loads a scene with Additive and looks at it
// through Find and Shown.
class CookingRoadFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Added with an or, so flags already set by the base fixture stay.
        Data().FinishedFlags = Data().FinishedFlags | TutorialFlag::FirstPlay;
        // Materials and shelf start empty, so whatever a test counts there was put there by the
        // test or by the play itself.
        Data().Material.clear();
        Data().ShopStock.clear();
        Data().Pans = {1};
        Data().SelectedPanId = 1;
    }
    void UseRecipes(std::vector<std::shared_ptr<ProductData>> rows) {
        SpreadsheetDataManager::Instance().CacheRows(Const::ProductDataSheet, rows);
    }
    void UseShopRows(std::vector<std::shared_ptr<ShopData>> rows) {
        SpreadsheetDataManager::Instance().CacheRows(Const::ShopDataSheet, rows);
    }
    // Searches the pan sheet, which this fixture does not replace. An unknown id gives null, so
    // check the result before using it.
    std::shared_ptr<PanData> Pan(int id) {
        for (const auto& pan : SpreadsheetDataManager::Instance().GetBaseDataList<PanData>(Const::PanDataSheet))
            if (pan->id == id) return pan;
        return nullptr;
    }
    void Cache(std::shared_ptr<ProductData> recipe, ProductViewType type = ProductViewType::Default) {
        LocalCacheManager::Save<ProductViewType>(Const::ProductViewTypeTag, type);
        // The cache gets the shared pointer, so the scene works on the very row the test made, not
        // on a copy.
        LocalCacheManager::Save<std::shared_ptr<ProductData>>(PopcornGameManager::CookingDataTag, std::move(recipe));
    }
    void Additive(GameScenes scene) {
        TransitionManager::Instance().LoadSceneAdditive(scene, SceneType::Default);
        // The frames give the scene time to load and its objects time to start before the test
        // looks at them.
        rt.StepFrames(3);
    }
    template <class T>
    T* Find() { return engine::Object::FindObjectOfType<T>(); }
    static bool Shown(engine::GameObject* object) { return object && object->activeInHierarchy(); }
    template <class C>
    static bool Shown(const engine::Handle<C>& part) {
        auto* p = part.get();
        // The choice has to be made at compile time: a GameObject answers activeInHierarchy
        // itself, while a component is asked through its gameObject, and neither branch need
        // compile for the other type. A null handle counts as not shown.
        if constexpr (std::is_same_v<C, engine::GameObject>) return p && p->activeInHierarchy();
        else return p && p->gameObject().activeInHierarchy();
    }
};

}  // namespace popshop::testing
