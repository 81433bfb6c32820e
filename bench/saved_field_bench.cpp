// The frame time of a restored field: the Game scene, headless (null backend, no host, a quiet
// remote document, in-memory prefs), started from a saved field ("ItemRoot") and run for 10 s of
// game time in frames of 1/60 s. Cases:
//   full box      the box filled as densely as balls get: rows of 2s (the smallest ball) laid
//                 edge to edge from the floor up to the drop point; the reference a saved field
//                 must never be slower than
//   10000 on one  ten thousand 2s saved at one spot (what a damaged or hand-edited store can say)
//   1000 spread   a thousand 2s over the whole box
//   221 half-overlapping  221 2s a radius apart, every neighbour half inside the next
//   far away      a hundred balls at ±999
// Each case runs 7 times and prints the balls restored, the median frame, and the worst frame of
// a run (its median and highest over the runs) in milliseconds, as RESULT rows. The worst frame
// is the first, which restores the field.
#include "bench/support/SavedFieldGame.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/null/NullBackend.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/play/BallData.h"
#include "game/play/BallItemControl.h"
#include "game/play/BallMatchableData.h"
#include "game/play/ItemRoot.h"
#include "game/scenes/BallTemplates.h"

namespace {

using namespace engine;

constexpr int kFrames = 600;

struct Field {
    const char* name;
    ItemRoot saved;
};

ItemRoot Grid(float left, float right, float bottom, float top, float step) {
    ItemRoot root;
    for (float y = bottom; y <= top; y += step)
        for (float x = left; x <= right; x += step) root.itemPos.push_back({2, false, x, y, 0});
    return root;
}

// The smallest ball's radius, from the kinds table the game loads.
float SmallestRadius() {
    const std::shared_ptr<const BallData> kinds = BallData::LoadFromFile(Assets::Path("ball_kinds.json"));
    return BALL_RADIUS * BallMatchableData(2, *kinds).localScale.x;
}

std::vector<Field> Fields() {
    const float r = SmallestRadius();
    std::vector<Field> fields;
    // Rows of 2s edge to edge from the floor up to the drop point, each row sunk into the gaps of
    // the one below: as full as circles get.
    ItemRoot full;
    const float rise = r * std::sqrt(3.f);
    for (int row = 0; -4.2f + r + rise * static_cast<float>(row) <= 2.65f; ++row)
        for (float x = -2.45f + r + (row % 2 ? r : 0.f); x <= 2.45f - r; x += 2 * r)
            full.itemPos.push_back({2, false, x, -4.2f + r + rise * static_cast<float>(row), 0});
    fields.push_back({"full box", full});
    ItemRoot one;
    one.itemPos.assign(10000, Items{2, false, 0, -3, 0});
    fields.push_back({"10000 on one", one});
    ItemRoot spread = Grid(-2.4f, 2.4f, -4.1f, 2.6f, 0.16f);
    spread.itemPos.resize(std::min<size_t>(spread.itemPos.size(), 1000));
    fields.push_back({"1000 spread", spread});
    // As many as the box keeps, each one radius from its neighbours: every pair half inside
    // each other.
    ItemRoot overlapping = Grid(-2.4f, 2.4f, -4.1f, 2.6f, r);
    overlapping.itemPos.resize(std::min<size_t>(overlapping.itemPos.size(), 221));
    fields.push_back({"221 half-overlapping", overlapping});
    ItemRoot far;
    for (int n = 0; n < 100; ++n) far.itemPos.push_back({8, false, n % 2 ? 999.f : -999.f, n % 3 ? 999.f : -999.f, 0});
    fields.push_back({"far away", far});
    return fields;
}

struct Times {
    size_t restored = 0;
    double median = 0, worst = 0;
};

Times Run(const Field& field) {
    std::vector<double> ms;
    size_t restored = 0;
    {
        SavedFieldGame game("pellix-fieldbench-", 20240601, field.saved, [] {
            Prefs::SetString("FistGame", "false");
            Prefs::SetInt("Level", 1);
        });
        for (int frame = 0; frame < kFrames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            Engine::Frame(1.0 / 60);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (frame == 0 && BallItemControl::instance)
                restored = static_cast<size_t>(BallItemControl::instance->transform()->childCount());
        }
    }
    std::sort(ms.begin(), ms.end());
    return {restored, ms[ms.size() / 2], ms.back()};
}

}  // namespace

int main() {
    NullBackend backend;
    SetLogSink([](LogLevel, std::string_view) {});  // what the restores leave out is logged per run
    constexpr int kRepetitions = 7;
    for (const Field& field : Fields()) {
        std::vector<double> worst;
        Times times;
        for (int n = 0; n < kRepetitions; ++n) {
            times = Run(field);
            worst.push_back(times.worst);
        }
        std::sort(worst.begin(), worst.end());
        std::printf("RESULT %-20s saved %6zu restored %4zu  median frame %6.3f ms  worst frame: median %6.3f ms, "
                    "highest %6.3f ms\n",
                    field.name, field.saved.itemPos.size(), times.restored, times.median, worst[worst.size() / 2],
                    worst.back());
    }
    return 0;
}
