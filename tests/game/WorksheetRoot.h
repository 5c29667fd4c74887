// Test helpers for worksheets: a resource root used for the length of a scope (the shipped one,
// or a temporary folder where a test authors its own sealed worksheets).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/SaveCipher.h"
#include "engine/core/Resources.h"
#include "engine/platform/AtomicFile.h"

namespace popshop::testing {

// Resources come from `root` until the scope ends, then from the root before.
class ScopedResourceRoot {
public:
    explicit ScopedResourceRoot(const std::filesystem::path& root) : previous_(engine::Resources::root()) {
        engine::Resources::SetRoot(root);
    }
    ~ScopedResourceRoot() {
        if (!previous_.empty()) engine::Resources::SetRoot(previous_);
    }
    ScopedResourceRoot(const ScopedResourceRoot&) = delete;
    ScopedResourceRoot& operator=(const ScopedResourceRoot&) = delete;

private:
    std::filesystem::path previous_;
};

// A temporary resource root, removed at the end, where Author writes "Data/<name>" sealed like
// the packed worksheets.
class AuthoredResourceRoot {
public:
    AuthoredResourceRoot()
        : path_(std::filesystem::temp_directory_path() / ("popshop-sheets-" + std::to_string(std::random_device{}()))),
          scope_((std::filesystem::create_directories(path_), path_)) {}
    ~AuthoredResourceRoot() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    void Author(const std::string& name, const std::string& json) const {
        ASSERT_TRUE(engine::WriteFileAtomically(path_ / "Data" / name, SaveCipher::Seal(json)).ok()) << name;
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    ScopedResourceRoot scope_;
};

}  // namespace popshop::testing
