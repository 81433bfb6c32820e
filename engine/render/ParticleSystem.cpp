/*
 * Simulates and draws short-lived sprites emitted in bursts. Play only marks a burst as due; the
 * next Update emits it, then ages and moves every particle and removes the dead. Render reads the
 * surviving list and writes one quad per particle into the shared batch. Disabling stops the
 * system and drops its particles, so nothing resumes when it is enabled again.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {
namespace {
constexpr Vec2 kGravity{0, -9.81f};

// Depth scale is ignored, and fabs keeps a mirrored object from giving negative sizes: (-2, 4)
// yields 3.
float MeanAbs(Vec3 scale) { return (std::fabs(scale.x) + std::fabs(scale.y)) * 0.5f; }
}  // namespace

float ParticleSystem::MinMaxCurve::Pick() const {
    return constantMin == constantMax ? constantMin : Random::Range(constantMin, constantMax);
}

Color ParticleSystem::MinMaxGradient::Pick() const {
    // A single random factor serves all channels, and equal ends draw no random number.
    return colorMin == colorMax ? colorMin : Color::Lerp(colorMin, colorMax, Random::value());
}

float ParticleSystem::ScaleFactor() const {
    return MeanAbs(main.scalingMode == ParticleSystemScalingMode::Hierarchy ? transform()->lossyScale()
                                                                           : transform()->localScale());
}

void ParticleSystem::Play() {
    // Calling this while still playing does not restart the clock or queue another burst; call
    // Stop first for that.
    if (_playing) return;
    _playing = true;
    _burstDue = true;
    _elapsed = 0;
}

void ParticleSystem::Stop() {
    _playing = false;
    // A burst still waiting for its first update is cancelled too.
    _burstDue = false;
}

void ParticleSystem::Emit(int count) {
    const float scale = ScaleFactor();
    const Vec2 center = transform()->position().xy();
    for (int i = 0; i < count; ++i) {
        const float angle = Random::Range(0.f, 2 * Mathf::PI);
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        Particle p;
        // Offset and velocity share one direction, so with a positive speed a particle moves
        // straight away from the centre.
        p.position = center + direction * (shape.radius * scale * Random::value());
        p.velocity = direction * (main.startSpeed.Pick() * scale);
        p.age = 0;
        p.lifetime = main.startLifetime.Pick();
        p.size = main.startSize.Pick() * scale;
        p.color = main.startColor.Pick();
        // Render divides by the lifetime, so particles with none are never stored.
        if (p.lifetime > 0) _particles.push_back(p);
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (main.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::Update() {
    // The burst comes before the ageing loop, so new particles already move and age by this
    // frame's step.
    if (_burstDue) {
        _burstDue = false;
        Emit(emission.burstCount);
    }
    const float dt = Time::deltaTime();
    const Vec2 gravity = kGravity * main.gravityModifier;
    for (Particle& p : _particles) {
        p.age += dt;
        // Velocity changes before position, so this step's gravity already affects this step's
        // movement.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removing the dead here keeps age below lifetime for Render, so the remaining share stays
    // above 0.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (_playing) {
        _elapsed += dt;
        if (_elapsed >= main.duration && _particles.empty()) _playing = false;
    }
}

void ParticleSystem::Render(RenderContext& context) {
    if (_particles.empty() || !sprite) return;
    GeometryBatch& batch = context.batch();
    const int base = batch.Begin(sprite->TextureFor(context.graphics()));
    int next = base;
    for (const Particle& p : _particles) {
        const float left = 1 - p.age / p.lifetime;
        // A particle of size 1 at a quarter of its life has left = 0.75; at 216 pixels per unit
        // its half size is 0.75 * 0.5 * 216 = 81 pixels.
        const float half = p.size * (fadeSizeOverLifetime ? left : 1) * 0.5f * context.pixelsPerUnit();
        Color color = p.color;
        if (fadeAlphaOverLifetime) color.a *= left;
        const Vec2 c = context.ToPixels(p.position);
        batch.PushVertex({{c.x - half, c.y - half}, color, {0, 0}});
        batch.PushVertex({{c.x + half, c.y - half}, color, {1, 0}});
        batch.PushVertex({{c.x + half, c.y + half}, color, {1, 1}});
        batch.PushVertex({{c.x - half, c.y + half}, color, {0, 1}});
        // Indices are absolute within the run, so they start at the base from Begin and advance by
        // the four corners just pushed.
        batch.PushQuad(next, next + 1, next + 2, next + 3);
        next += 4;
    }
}

}  // namespace engine
