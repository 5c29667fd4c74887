// Shared set-up for the market's tests: a fresh progress record in a data folder of its own, a
// test runtime and the worksheet manager over the shipped resources, or over worksheets a test
// authors itself.
#pragma once

#include <memory>
#include <string>

#include "core/GameDataManager.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "tests/game/StoreFixture.h"
#include "tests/game/WorksheetRoot.h"

namespace popshop::testing {

// A fresh record, the worksheet manager and a test runtime over a resource root of type Root.
template <class Root>
class MarketFixtureOver : public RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        engine::GameObject::Create("Worksheets").AddComponent<SpreadsheetDataManager>();
        data_ = &GameDataManager::GameData();
    }
    engine::TestRuntime rt_;
    Root root_;
    GameData* data_ = nullptr;
};

// The shipped resources.
struct ShippedResourceRoot : ScopedResourceRoot {
    ShippedResourceRoot() : ScopedResourceRoot(POPSHOP_RESOURCE_DIR) {}
};
using ShippedMarketFixture = MarketFixtureOver<ShippedResourceRoot>;

// Worksheets the test writes before it first reads them.
class AuthoredMarketFixture : public MarketFixtureOver<AuthoredResourceRoot> {
protected:
    void Author(const std::string& name, const std::string& json) { root_.Author(name, json); }
};

}  // namespace popshop::testing
