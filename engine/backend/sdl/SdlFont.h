#pragma once
// SdlFont: the font rasteriser over SDL2_ttf. One TrueType font file (a .ttc collection's first
// face) is opened once per pixel size and weight; glyphs are rendered white with their coverage
// in alpha and trimmed to their visible pixels. Bold is the font made heavier by SDL2_ttf.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/text/IFontRasterizer.h"

struct _TTF_Font;

namespace engine {

class SdlFont : public IFontRasterizer {
public:
    // Opens the font file; nullptr and one line naming the file in `error` when it cannot.
    static std::shared_ptr<SdlFont> Open(const std::string& path, std::string& error);
    // Opens Fonts::DefaultPath() and installs it for every text. Returns "" on success, else
    // the error line (the app prints it and exits with status 2).
    static std::string InstallDefault();

    ~SdlFont() override;
    SdlFont(const SdlFont&) = delete;
    SdlFont& operator=(const SdlFont&) = delete;

    FontMetrics Metrics(int pixelSize) override;
    GlyphImage Render(char32_t codepoint, int pixelSize, bool bold) override;

private:
    explicit SdlFont(std::string path) : _path(std::move(path)) {}
    _TTF_Font* At(int pixelSize, bool bold);

    std::string _path;
    std::map<std::pair<int, bool>, _TTF_Font*> _faces;
};

}  // namespace engine
