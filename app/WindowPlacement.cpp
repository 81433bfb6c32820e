/*
 * Stores the window's size and full-screen flag as a small JSON object. Load changes the caller's
 * settings only after every check has passed, so they must already hold usable defaults. Save
 * writes a sibling file and renames it over the real one.
 */
#include "app/WindowPlacement.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/Json.h"

namespace {
std::filesystem::path File(const std::string& directory) { return std::filesystem::path(directory) / "window.json"; }

bool Plausible(int side) { return side >= WindowPlacement::MIN_SIDE && side <= WindowPlacement::MAX_SIDE; }
}  // namespace

void WindowPlacement::Load(const std::string& directory, engine::SdlWindowSettings& settings) {
    std::ifstream in(File(directory), std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    const std::optional<engine::Json> stored = engine::Json::Parse(text.str());
    if (!stored || !stored->IsObject()) return;
    // A missing side reads as -1, which fails the range check below just as an absurd size does.
    const int width = stored->GetInt("width", -1), height = stored->GetInt("height", -1);
    if (!Plausible(width) || !Plausible(height)) return;
    settings.width = width;
    settings.height = height;
    settings.fullScreen = stored->GetBool("fullScreen", false);
}

bool WindowPlacement::Save(const std::string& directory, const engine::SdlWindowSettings& placement) {
    engine::Json stored = engine::Json::Object();
    stored.Set("width", placement.width);
    stored.Set("height", placement.height);
    stored.Set("fullScreen", placement.fullScreen);
    const std::filesystem::path file = File(directory), partial = file.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << stored.Dump() << "\n";
        // Flushing here brings out a write error before the rename can replace the good file.
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    return !error;
}
