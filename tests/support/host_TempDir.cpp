/*
 * Ties a uniquely named folder to an object's lifetime, so tests need no cleanup code.
 */
#include "support/host_TempDir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

HostTempDir::HostTempDir() {
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / "nativehost_XXXXXX").string();
    // mkdtemp writes the final name into `pattern`. On failure _path stays empty, and the
    // destructor removes nothing.
    if (mkdtemp(pattern.data()))
        _path = pattern;
    else
        ADD_FAILURE() << "no temp folder";
}

HostTempDir::~HostTempDir() {
    // With an error code remove_all reports failure without throwing a filesystem error out of the
    // destructor.
    std::error_code ec;
    if (!_path.empty()) std::filesystem::remove_all(_path, ec);
}
