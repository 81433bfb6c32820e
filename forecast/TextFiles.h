#pragma once
// Whole text files, read and written in one go (jobs, figures, documents, the report).
#include <filesystem>
#include <string>

namespace forecast {

// The file's bytes; empty when it cannot be read.
std::string ReadWhole(const std::filesystem::path& path);
// Writes the file, making its folder first; false when it could not be written whole.
bool WriteWhole(const std::filesystem::path& path, const std::string& text);

}  // namespace forecast
