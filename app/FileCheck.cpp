/*
 * Explains in words why a path cannot be used, an empty string meaning no objection, by querying
 * the file system without opening or creating anything.
 */
#include "app/FileCheck.h"

#include <filesystem>

namespace fs = std::filesystem;

std::string FileCheck::ForReading(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return "is a folder, not a file";
    if (!fs::exists(path, ec)) return "does not exist";
    return {};
}

std::string FileCheck::ForWriting(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return "is a folder, not a file";
    const fs::path folder = fs::path(path).parent_path();
    // A bare name such as "out.png" has an empty parent and means the current folder, so it
    // passes.
    if (!folder.empty() && !fs::is_directory(folder, ec)) return "is in a folder that does not exist";
    return {};
}
