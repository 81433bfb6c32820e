#pragma once
#include <string>

// Renders one frame of the current scene offscreen at 1080 × 2160 into a PNG. False (reported)
// when the file cannot be written.
bool SaveScreenshot(const std::string& path);
