/*
 * Checks that the engine's version string has at least one character.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Version.h"

TEST(EngineVersion, IsSet) { EXPECT_FALSE(std::string(engine::EngineVersion()).empty()); }
