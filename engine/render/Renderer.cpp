/*
 * Renderers join a shared list while enabled, and each frame asks for a sorted copy of it.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<Renderer*>& Enabled() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
uint64_t g_created = 0;
}  // namespace

Renderer::Renderer() : _creationOrder(++g_created) {}

void Renderer::OnEnable() { Enabled().push_back(this); }
void Renderer::OnDisable() { std::erase(Enabled(), this); }

std::vector<Renderer*> Renderer::SortedForDrawing() {
    // Sorting a copy leaves the list in enabling order, and changes to it during drawing do not
    // disturb the caller's loop.
    std::vector<Renderer*> sorted = Enabled();
    std::sort(sorted.begin(), sorted.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // Creation numbers are unique, so ties cannot remain and the order stays the same from
        // frame to frame.
        return a->_creationOrder < b->_creationOrder;
    });
    return sorted;
}

}  // namespace engine
