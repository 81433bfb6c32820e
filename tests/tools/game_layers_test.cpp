// game/'s folders stand in layers: a file includes headers of its own folder or of the folders
// below it, never above. A lower class that must tell a higher one something raises an event the
// higher one handles (play's PlayEvents), so the order stays readable from the folder list.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

// Bottom up.
const std::vector<std::string> kLayers = {"foundation", "shell", "host", "balls", "play", "rewards", "scenes"};

int Rank(const std::string& folder) {
    const auto at = std::find(kLayers.begin(), kLayers.end(), folder);
    return at == kLayers.end() ? -1 : static_cast<int>(at - kLayers.begin());
}

struct UpwardInclude {
    std::string file, header;
};

std::vector<UpwardInclude> UpwardIncludes(const std::filesystem::path& game, int& files) {
    const std::regex include(R"re(#include "game/([^/"]+)/[^"]+")re");
    std::vector<UpwardInclude> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        ++files;
        const std::string relative = std::filesystem::relative(entry.path(), game).generic_string();
        const std::string folder = relative.substr(0, relative.find('/'));
        std::ifstream in(entry.path());
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (std::sregex_iterator it(text.begin(), text.end(), include), end; it != end; ++it)
            if (Rank((*it)[1]) < 0 || Rank((*it)[1]) > Rank(folder)) found.push_back({relative, it->str()});
    }
    return found;
}

}  // namespace

TEST(GameLayers, EveryFolderIsPlacedAndIncludesOnlyItselfOrTheFoldersBelowIt) {
    const std::filesystem::path game = std::filesystem::path(PELLIX_SOURCE_DIR) / "game";
    for (const auto& entry : std::filesystem::directory_iterator(game))
        if (entry.is_directory())
            EXPECT_GE(Rank(entry.path().filename().string()), 0)
                << "game/" << entry.path().filename().string() << " has no place in the layers; add it to kLayers";
    int files = 0;
    for (const UpwardInclude& up : UpwardIncludes(game, files))
        ADD_FAILURE() << "game/" << up.file << ": " << up.header << " reaches up into a higher folder";
    EXPECT_GT(files, 100) << "the game's sources were not found at " << game;
}
