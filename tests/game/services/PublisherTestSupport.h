// Test helpers for the publisher layer: a memory preference store (so the encrypted preferences
// start empty), the publisher log switched on, the built resource root, and a fresh key record.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/CryptoPrefs.h"
#include "services/DynamicStringsKey.h"
#include "services/LogTool.h"

namespace popshop::testing {

class PublisherTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = engine::Resources::root();
        engine::Resources::SetRoot(POPSHOP_RESOURCE_DIR);
        engine::PlayerPrefs::Use(nullptr);
        CryptoPrefs::ReloadKeys();
        DynamicStringsKey::instance.reset();
        LogTool::Init(true);
    }
    void TearDown() override {
        LogTool::logFlg = false;
        DynamicStringsKey::instance.reset();
        engine::PlayerPrefs::Use(nullptr);
        engine::Resources::SetRoot(previousRoot_);
    }

private:
    std::filesystem::path previousRoot_;
};

}  // namespace popshop::testing
