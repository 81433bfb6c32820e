#pragma once
// RenderScene: the render benchmark's scene, shared by the desktop benchmark and the page's: a full
// box of 100 balls in the game's view, each fallen a third of a second and rolled with its trail,
// under a full-screen translucent UI panel. Its parts can be left out, to show where a frame's
// time goes. It owns the engine from construction to destruction.
#include <cstdint>
#include <vector>

namespace engine {
class IGraphics;
class Transform;
}  // namespace engine

class RenderScene {
public:
    struct Parts {
        bool balls, trails, panel;
    };

    explicit RenderScene(Parts parts);
    ~RenderScene();
    RenderScene(const RenderScene&) = delete;
    RenderScene& operator=(const RenderScene&) = delete;

private:
    void Turn(int frame);
    void AddBall(int i, Parts parts);
    static void DrawPanel(engine::IGraphics& graphics);

    std::vector<engine::Transform*> _balls;
    uint64_t _pass = 0;
};
