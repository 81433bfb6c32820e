// The real game window on a virtual display (Xvfb): it opens at the size kept from the last run,
// follows a resize with its letterboxed 9:18 picture, takes a real mouse drag-and-drop (xdotool)
// that merges two balls, keeps its new size for the next run, and what it shows has the layout
// of the headless screenshot of the same game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/backend/sdl/SdlPng.h"
#include "engine/platform/Json.h"
#include "engine/platform/Prefs.h"
#include "support/e2e_Pellix.h"

using engine::Json;

namespace {

bool Installed(const char* tool) { return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0; }

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One saved 8 on the floor at x = 1; the held 8 dropped above it merges into a 16.
void SaveField(const std::string& dir) {
    engine::Prefs::Open(dir);
    engine::Prefs::SetString("ItemRoot", R"({"itemPos":[{"criteria":8,"isHbBall":false,"posx":1.0,"posy":-3.9,"posz":0}]})");
    engine::Prefs::Close();
}

// Runs under its own virtual display: pellix opens its window, the window is resized, and the
// held ball is dragged from the middle to x = 1 (reference x 740) and let go. Window points come
// from the window's geometry and the letterbox of its 9:18 picture.
constexpr const char* kDriver = R"sh(#!/bin/sh
set -e
# Under the sanitizers: the display's libraries (X11, D-Bus) keep allocations past exit.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
"$PELLIX" --scene Game --host none --seed 7 --data-dir "$DIR" --run 10 --verbose \
    --dump "$DIR/windowed.json" --screenshot "$DIR/windowed.png" >"$DIR/pellix.log" 2>&1 &
PID=$!
# Waits up to a generous minute for a condition, polling; a loaded machine may be slow to get there.
until_true() { n=0; until eval "$1"; do n=$((n + 1)); [ $n -lt 600 ] || { echo "gave up waiting: $1" >&2; return 1; }; sleep 0.1; done; }
WID=$(timeout 60 xdotool search --sync --onlyvisible --name '^Pellix$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$WID")"
echo "$WIDTH $HEIGHT" >"$DIR/opened.txt"
xdotool windowsize "$WID" 600 900
until_true 'eval "$(xdotool getwindowgeometry --shell "$WID")"; [ "$WIDTH $HEIGHT" = "600 900" ]'
VW=$((WIDTH < HEIGHT / 2 ? WIDTH : HEIGHT / 2)); VH=$((VW * 2))
OX=$(((WIDTH - VW) / 2)); OY=$(((HEIGHT - VH) / 2))
px() { echo $((OX + $1 * VW / 1080)); }
py() { echo $((OY + $1 * VH / 2160)); }
# Input opens a second after the scene starts; the game says so in its log.
until_true 'grep -q "input open" "$DIR/pellix.log"'
xdotool mousemove --window "$WID" "$(px 540)" "$(py 700)" mousedown 1
for x in 590 640 690 740; do sleep 0.1; xdotool mousemove --window "$WID" "$(px $x)" "$(py 700)"; done
sleep 0.3
xdotool mouseup 1
wait $PID
)sh";

struct Cells {
    static constexpr int kColumns = 27, kRows = 54;
    float rgb[kRows][kColumns][3] = {};
};

// The picture's mean colour in a coarse grid: sizes and small shifts drop out, layout stays.
Cells Grid(const engine::Bitmap& picture) {
    Cells cells;
    int counts[Cells::kRows][Cells::kColumns] = {};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const uint32_t p = picture.pixels[static_cast<size_t>(y) * picture.width + x];
            const int row = y * Cells::kRows / picture.height, column = x * Cells::kColumns / picture.width;
            for (int c = 0; c < 3; ++c) cells.rgb[row][column][c] += static_cast<float>((p >> (8 * c)) & 0xFF);
            ++counts[row][column];
        }
    for (int r = 0; r < Cells::kRows; ++r)
        for (int c = 0; c < Cells::kColumns; ++c)
            for (float& channel : cells.rgb[r][c]) channel /= static_cast<float>(std::max(counts[r][c], 1));
    return cells;
}

// The share of cells whose colour differs by more than a fifth of the range in some channel.
double DifferingCells(const Cells& a, const Cells& b) {
    int differing = 0;
    for (int r = 0; r < Cells::kRows; ++r)
        for (int c = 0; c < Cells::kColumns; ++c)
            for (int k = 0; k < 3; ++k)
                if (std::abs(a.rgb[r][c][k] - b.rgb[r][c][k]) > 51) {
                    ++differing;
                    break;
                }
    return static_cast<double>(differing) / (Cells::kRows * Cells::kColumns);
}

TEST(WindowXvfb, TheWindowTakesAMouseDragKeepsItsSizeAndShowsTheHeadlessLayout) {
    if (!Installed("xvfb-run") || !Installed("xdotool")) GTEST_SKIP() << "xvfb-run and xdotool are needed (tools/bootstrap.sh)";
    const std::string pellix = E2E::Binary();
    ASSERT_FALSE(HasFailure());
    const std::string dir = E2E::TempDir("xvfb");
    SaveField(dir);
    E2E::WriteFile(dir + "/window.json", R"({"width":400,"height":800,"fullScreen":false})");
    E2E::WriteFile(dir + "/driver.sh", kDriver);
    const std::string command = "PELLIX='" + pellix + "' DIR='" + dir +
                                "' timeout 180 xvfb-run -a -s '-screen 0 1280x1024x24' sh '" + dir + "/driver.sh' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << Read(dir + "/pellix.log");

    EXPECT_EQ(Read(dir + "/opened.txt"), "400 800\n") << "the size kept from the last run";
    const std::optional<Json> kept = Json::Parse(Read(dir + "/window.json"));
    ASSERT_TRUE(kept && kept->IsObject());
    EXPECT_EQ(kept->GetInt("width"), 600);
    EXPECT_EQ(kept->GetInt("height"), 900);

    const Json windowed = E2E::ReadDump(dir + "/windowed.json");
    EXPECT_EQ(windowed.GetInt("score", -1), 10) << "the dropped 8 merged with the saved one: " << Read(dir + "/pellix.log");

    // The same drop, headless.
    const std::string headlessDir = E2E::TempDir("xvfb_headless");
    SaveField(headlessDir);
    E2E::WriteFile(headlessDir + "/script.json", R"([
        {"at":2.0,"press":[540,700]}, {"at":2.1,"drag":[590,700]}, {"at":2.2,"drag":[640,700]},
        {"at":2.3,"drag":[690,700]}, {"at":2.4,"drag":[740,700]}, {"at":2.7,"release":true}])");
    const PellixRun headless = E2E::Run({"--headless", "--scene", "Game", "--host", "none", "--seed", "7", "--data-dir",
                                         headlessDir, "--script", headlessDir + "/script.json", "--run", "10",
                                         "--screenshot", headlessDir + "/headless.png"});
    ASSERT_EQ(headless.exitCode, 0) << headless.output;

    const std::optional<engine::Bitmap> window = engine::SdlPng::Load(dir + "/windowed.png");
    const std::optional<engine::Bitmap> reference = engine::SdlPng::Load(headlessDir + "/headless.png");
    ASSERT_TRUE(window && reference);
    EXPECT_EQ(window->width, 450) << "600 × 900 shows a 450 × 900 picture between bars";
    EXPECT_EQ(window->height, 900);
    EXPECT_LT(DifferingCells(Grid(*window), Grid(*reference)), 0.04);
    engine::Bitmap blank = *reference;
    std::fill(blank.pixels.begin(), blank.pixels.end(), 0xFF000000u);
    EXPECT_GT(DifferingCells(Grid(blank), Grid(*reference)), 0.5) << "the comparison tells pictures apart";
}

// A window asked to stop (SIGTERM, as a desktop session's logout or a service manager sends)
// ends after its frame: exit code 0, its stores closed, its size kept, like a closed window.
TEST(WindowXvfb, SigtermEndsTheWindowedRunCleanly) {
    if (!Installed("xvfb-run")) GTEST_SKIP() << "xvfb-run is needed (tools/bootstrap.sh)";
    const std::string pellix = E2E::Binary();
    ASSERT_FALSE(HasFailure());
    const std::string dir = E2E::TempDir("xvfb_stop");
    E2E::WriteFile(dir + "/driver.sh", R"sh(
"$PELLIX" --scene Game --host sim --seed 3 --data-dir "$DIR/data" --run 100000 --verbose > "$DIR/pellix.log" 2>&1 &
PID=$!
# Stopped once its scene is in play (input opens then), waiting for that up to a generous minute.
n=0
until grep -q "input open" "$DIR/pellix.log"; do n=$((n + 1)); [ $n -lt 600 ] || break; sleep 0.1; done
kill -TERM $PID
wait $PID
echo $? > "$DIR/code.txt"
)sh");
    const std::string command = "PELLIX='" + pellix + "' DIR='" + dir +
                                "' timeout 180 xvfb-run -a -s '-screen 0 1280x1024x24' sh '" + dir + "/driver.sh' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << Read(dir + "/pellix.log");
    EXPECT_EQ(Read(dir + "/code.txt"), "0\n") << Read(dir + "/pellix.log");
    for (const char* store : {"prefs.db", "host_wallet.db"})
        EXPECT_FALSE(std::ifstream(dir + "/data/" + store + "-wal").good()) << store << " was left open";
    EXPECT_TRUE(std::ifstream(dir + "/data/window.json").good()) << "the window's size was kept on the way out";
}

}  // namespace
