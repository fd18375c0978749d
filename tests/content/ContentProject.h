#pragma once

#include "content/build/BuildStep.h"
#include "engine/base/Files.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace qv {

/// A project folder to write sources into, and builds of it.
class ContentProject : public testing::Test {
protected:
    std::filesystem::path Source(const std::string& file) const { return m_pFolder.Path() / "content" / file; }
    std::filesystem::path Built(const std::string& file = "") const { return m_pFolder.Path() / "built" / file; }
    std::filesystem::path CacheFolder() const { return m_pFolder.Path() / "cache"; }

    /// The build's error; empty when it succeeds.
    std::string Build(const std::function<void(StepContext&)>& step) const {
        try {
            RunSteps({{"step", {"content"}, step}}, m_pFolder.Path(), Built().parent_path(), BuildCache(CacheFolder()));
            return "";
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    TempFolder m_pFolder;
};

} // namespace qv
