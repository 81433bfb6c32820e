/*
 * Turns relative asset names into paths under two roots, preferring a generated file over an
 * authored one.
 */
#include "engine/core/Assets.h"

#include <filesystem>

namespace engine::Assets {
namespace {
std::string g_authored = PELLIX_SOURCE_DIR "/assets";
std::string g_generated = PELLIX_GENERATED_ASSETS_DIR;
}  // namespace

std::string Path(const std::string& relative) {
    std::filesystem::path generated = std::filesystem::path(g_generated) / relative;
    std::error_code ec;
    if (std::filesystem::exists(generated, ec)) return generated.string();
    // Returned without an existence check, so a missing asset shows up only when opened.
    return (std::filesystem::path(g_authored) / relative).string();
}

void SetRoots(const std::string& authored, const std::string& generated) {
    // An empty argument keeps the current root.
    if (!authored.empty()) g_authored = authored;
    if (!generated.empty()) g_generated = generated;
}

}  // namespace engine::Assets
