#include "game/scenes/BallTemplates.h"

#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/balls/BallSprites.h"
#include "game/balls/NumberLabel.h"
#include "game/balls/ParticleSystemManager.h"
#include "game/balls/PictureCollider.h"
#include "game/balls/TagsNames.h"
#include "game/balls/ToolsMath.h"
#include "game/play/AimLine.h"
#include "game/play/Ball.h"
#include "game/play/CollisionHandlerNumeric.h"

using namespace engine;

namespace {

constexpr float kBallRadius = BALL_RADIUS;

// Drawing order on the field: aim line, trail and the win glow (under the ball it shines
// around), ball, marker, number, effects.
enum Order { kAimLine = -2, kTrail = -1, kGlow = -1, kPicture = 0, kMarker = 1, kNumber = 2, kEffect = 5 };

SpriteRenderer* Marker(const char* name, const char* sprite, Transform* picture) {
    GameObject* marker = GameObject::Create(name, picture);
    auto* renderer = marker->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->keepLevel = true;
    renderer->sortingOrder = kMarker;
    marker->SetActive(false);
    return renderer;
}

GameObject* BuildBall() {
    const std::string& ballTag = Constants::TagsNames::GetTag(Constants::TagsNames::Tags::Ball);
    GameObject* root = GameObject::Create("Ball");
    root->SetTag(ballTag);
    auto* body = root->AddComponent<Rigidbody2D>();
    auto* handler = root->AddComponent<CollisionHandlerNumeric>();
    handler->myBody = body;

    // The aim line hangs straight down from the held ball to where it would land (AimLine).
    auto* line = root->AddComponent<LineRenderer>();
    line->startWidth = line->endWidth = 0.05f;
    line->sortingOrder = kAimLine;
    line->SetEnabled(false);

    GameObject* picture = GameObject::Create("Picture", root->transform());
    picture->SetTag(ballTag);
    picture->transform()->SetLocalScale({0.25f, 0.25f, 1});
    auto* renderer = picture->AddComponent<SpriteRenderer>();
    renderer->SetSprite("ball");
    // The ball is lit from the upper left: its light stays put while it rolls, like its number.
    renderer->keepLevel = true;
    renderer->sortingOrder = kPicture;
    auto* trail = picture->AddComponent<TrailRenderer>();
    trail->time = 0.3f;
    trail->startWidth = 0.25f;
    trail->endWidth = 0;
    trail->minVertexDistance = 0.05f;
    trail->sortingOrder = kTrail;
    auto* circle = picture->AddComponent<CircleCollider2D>();
    circle->SetRadius(kBallRadius);
    circle->SetCallbackLayers(~(1 << CollisionHandlerNumeric::FRAMES_LAYER));
    auto* sizer = picture->AddComponent<PictureCollider>();
    sizer->collider = circle;
    sizer->body = body;
    sizer->radius = kBallRadius;

    auto* ball = root->AddComponent<Ball>();
    ball->collisionHandler = handler;
    ball->lineRenderer = line;
    ball->pictureCollider = sizer;
    auto* aim = root->AddComponent<AimLine>();
    aim->line = line;
    aim->ball = ball;
    ball->spriteRenderer = renderer;
    ball->colorBall = Marker("ColorBall", BallSprites::COLOR_MARKER, picture->transform());
    ball->t10Ball = Marker("T10Ball", BallSprites::T10_MARKER, picture->transform());
    ball->hBBall = Marker("HBBall", BallSprites::HB_MARKER, picture->transform());
    GameObject* label = GameObject::Create("Label", picture->transform());
    ball->label = label->AddComponent<NumberLabel>();
    ball->label->sortingOrder = kNumber;
    // Large kinds read in their short form (16384 as 16K), which fits the ball at a legible size.
    label->AddComponent<ToolsMath>()->text = ball->label;
    return root;
}

ParticleSystem* Emitter(GameObject* object, const char* sprite) {
    auto* emitter = object->AddComponent<ParticleSystem>();
    emitter->SetSprite(sprite);
    emitter->sortingOrder = kEffect;
    return emitter;
}

// A burst of stone chips with a few glints, sized for a scale of 1; the merge scales it to the ball.
GameObject* BuildRockHit() {
    GameObject* root = GameObject::Create("CFX2_RockHit");
    ParticleSystem* chips = Emitter(root, "softdot");
    chips->main.duration = 0.6f;
    chips->main.startLifetime = {0.35f, 0.7f};
    chips->main.startSpeed = {4, 9};
    chips->main.startSize = {0.3f, 0.7f};
    chips->main.gravityModifier = 0.6f;
    chips->emission.burstCount = 26;
    chips->shape.radius = kBallRadius;

    GameObject* glints = GameObject::Create("Glints", root->transform());
    ParticleSystem* sparks = Emitter(glints, "spark");
    sparks->main.duration = 0.5f;
    sparks->main.startLifetime = {0.25f, 0.5f};
    sparks->main.startSpeed = {1, 3};
    sparks->main.startSize = {0.25f, 0.5f};
    sparks->main.scalingMode = ParticleSystemScalingMode::Hierarchy;
    sparks->emission.burstCount = 8;
    sparks->shape.radius = 0.5f;

    root->AddComponent<ParticleSystemManager>()->targets = {chips, sparks};
    return root;
}

// One part of the win burst: `count` particles of `sprite` between two colours, on a child of
// the burst that keeps its own scale, so the burst fills the field whatever the ball's size.
ParticleSystem* WinPart(GameObject* root, const char* name, const char* sprite, Color from, Color to, int count) {
    GameObject* part = GameObject::Create(name, root->transform());
    ParticleSystem* emitter = Emitter(part, sprite);
    emitter->main.startColor = {from, to};
    emitter->main.scalingMode = ParticleSystemScalingMode::Local;
    emitter->emission.burstCount = count;
    return emitter;
}

// The win burst: a warm glow behind the ball (the root, scaled to the ball by WinEffect), golden
// stars rising from it and confetti in two families of colour falling around it.
GameObject* BuildMagicPoof() {
    GameObject* root = GameObject::Create("CFX_MagicPoof");
    ParticleSystem* glow = Emitter(root, "softdot");
    glow->sortingOrder = kGlow;
    glow->main.duration = 0.9f;
    glow->main.startLifetime = 0.9f;
    glow->main.startSpeed = 0;
    glow->main.startSize = 2 * kBallRadius * 1.9f;  // a ring of light well past the ball's edge
    glow->main.startColor = Color(1, 0.7f, 0.12f, 1);
    glow->main.scalingMode = ParticleSystemScalingMode::Local;
    glow->fadeSizeOverLifetime = false;
    glow->emission.burstCount = 2;  // two layers: a bright core that still shows on the light box
    glow->shape.radius = 0;

    ParticleSystem* stars = WinPart(root, "Stars", "spark", Color(1, 0.8f, 0.25f), Color::white(), 44);
    stars->main.duration = 1.5f;
    stars->main.startLifetime = {0.8f, 1.5f};
    stars->main.startSpeed = {1.5f, 5};
    stars->main.startSize = {0.3f, 0.8f};
    stars->main.gravityModifier = -0.12f;
    stars->shape.radius = 0.5f;

    for (auto [name, from, to] : {std::tuple{"ConfettiWarm", Color::Hex(0xFF4D6D), Color::Hex(0xFFC93C)},
                                  std::tuple{"ConfettiCool", Color::Hex(0x3CC8FF), Color::Hex(0x5CE07A)}}) {
        ParticleSystem* confetti = WinPart(root, name, "square", from, to, 18);
        confetti->main.duration = 1.6f;
        confetti->main.startLifetime = {1, 1.6f};
        confetti->main.startSpeed = {3, 7};
        confetti->main.startSize = {0.12f, 0.22f};
        confetti->main.gravityModifier = 0.45f;
        confetti->fadeSizeOverLifetime = false;
        confetti->shape.radius = 0.4f;
    }
    return root;
}

}  // namespace

void RegisterBallTemplates() {
    BallSprites::Register();
    Resources::Register("Prefabs/Ball", BuildBall);
    Resources::Register("Prefabs/CFX2_RockHit", BuildRockHit);
    Resources::Register("Prefabs/CFX_MagicPoof", BuildMagicPoof);
}
