#include "support/RenderScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

// The game's view: 5.4 units of half-height, so 200 pixels per world unit.
RenderScene::RenderScene(Parts parts) {
    Engine::Init();
    Random::InitState(7);
    GameObject::Create("Main Camera")->AddComponent<Camera>()->orthographicSize = 5.4f;
    for (int i = 0; i < 100; ++i) AddBall(i, parts);
    // Fall for a third of a second so every trail holds its points.
    for (int frame = 0; frame < 20; ++frame) {
        for (Transform* t : _balls) t->SetPosition(t->position() + Vec3{0, -3.f / 60, 0});
        Turn(frame);
        Engine::Frame(1.0 / 60);
    }
    if (parts.panel) _pass = AddOverlayPass(0, [](IGraphics& graphics) { DrawPanel(graphics); });
}

RenderScene::~RenderScene() {
    if (_pass) RemoveOverlayPass(_pass);
    Engine::Shutdown();
}

// Rolling balls: every one at its own angle.
void RenderScene::Turn(int frame) {
    for (size_t i = 0; i < _balls.size(); ++i) _balls[i]->SetEulerZ(static_cast<float>(frame * 7 + i * 37));
}

// Kinds from the smallest to about the eighth, laid out over the box in rows.
void RenderScene::AddBall(int i, Parts parts) {
    GameObject* ball = GameObject::Create("Ball");
    const float scale = Random::Range(0.16f, 0.32f);
    ball->transform()->SetPosition({-2.4f + (i % 10) * 0.53f, -3.6f + (i / 10) * 0.62f, 0});
    ball->transform()->SetLocalScale({scale, scale, 1});
    const Color color{Random::Range(0.3f, 1.f), Random::Range(0.3f, 1.f), Random::Range(0.3f, 1.f), 1};
    if (parts.balls) {
        auto* picture = ball->AddComponent<SpriteRenderer>();
        picture->SetSprite("ball");
        picture->color = color;
        picture->keepLevel = true;  // as the game draws its balls
    }
    if (parts.trails) {
        auto* trail = ball->AddComponent<TrailRenderer>();
        trail->time = 0.5f;
        trail->startWidth = 2.2f * scale * 0.8f;
        trail->endWidth = 0;
        trail->startColor = trail->endColor = color;
        trail->minVertexDistance = 0.04f;
        trail->sortingOrder = -1;
    }
    _balls.push_back(ball->transform());
}

// A dimming layer over the whole screen, a panel and two buttons: a few big quads.
void RenderScene::DrawPanel(IGraphics& graphics) {
    const float w = static_cast<float>(graphics.width()), h = static_cast<float>(graphics.height());
    auto quad = [&](TextureId texture, float x, float y, float qw, float qh, Color c) {
        const Vertex v[4] = {{{x, y}, c, {0, 0}}, {{x + qw, y}, c, {1, 0}}, {{x + qw, y + qh}, c, {1, 1}},
                             {{x, y + qh}, c, {0, 1}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        graphics.DrawGeometry(texture, v, 4, indices, 6);
    };
    quad(0, 0, 0, w, h, {0, 0, 0, 0.6f});
    const TextureId panel = Sprites::Get("roundrect")->TextureFor(graphics);
    quad(panel, w * 0.08f, h * 0.25f, w * 0.84f, h * 0.5f, {1, 0.95f, 0.9f, 0.92f});
    quad(panel, w * 0.2f, h * 0.62f, w * 0.6f, h * 0.07f, {0.9f, 0.3f, 0.2f, 1});
    quad(panel, w * 0.2f, h * 0.52f, w * 0.6f, h * 0.07f, {0.2f, 0.6f, 0.9f, 1});
}
