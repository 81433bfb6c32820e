#include "engine/render/Graphics.h"

#include <algorithm>

namespace engine {
namespace {
struct Pass {
    uint64_t id;
    int order;
    OverlayPass draw;
};
std::vector<Pass>& Passes() {
    static std::vector<Pass> passes;
    return passes;
}
uint64_t g_nextPass = 0;
}  // namespace

uint64_t AddOverlayPass(int order, OverlayPass pass) {
    auto& passes = Passes();
    const uint64_t id = ++g_nextPass;
    passes.push_back({id, order, std::move(pass)});
    std::stable_sort(passes.begin(), passes.end(), [](const Pass& a, const Pass& b) { return a.order < b.order; });
    return id;
}

void RemoveOverlayPass(uint64_t id) {
    std::erase_if(Passes(), [id](const Pass& p) { return p.id == id; });
}

void RunOverlayPasses(IGraphics& graphics) {
    // A pass may add or remove passes (a canvas made while drawing); draw the ones present now.
    std::vector<Pass> passes = Passes();
    for (auto& pass : passes) pass.draw(graphics);
}

}  // namespace engine
