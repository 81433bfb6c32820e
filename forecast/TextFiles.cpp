/*
 * Both functions use binary mode, so bytes pass through without newline conversion.
 */
#include "forecast/TextFiles.h"

#include <fstream>
#include <sstream>

namespace forecast {

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteWhole(const std::filesystem::path& path, const std::string& text) {
    std::error_code ec;
    // With an error code this doesn't throw; a missing folder shows up as a failed write below.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace forecast
