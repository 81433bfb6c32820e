#pragma once
// Finds the game's files: authored assets in the source tree's assets/ folder and files that
// tools generate at build time (sound) in the build tree's assets/ folder. Generated files win.
#include <string>

namespace engine::Assets {

// Absolute path of an asset given relative to assets/ ("audio/Collapse.wav"); the generated
// root is tried first, then the authored one. Returns the authored path when neither exists.
std::string Path(const std::string& relative);

// Overrides both roots (tests, installed layouts). Empty keeps the built-in root.
void SetRoots(const std::string& authored, const std::string& generated);

}  // namespace engine::Assets
