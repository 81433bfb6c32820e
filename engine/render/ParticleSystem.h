#pragma once
// ParticleSystem: a burst emitter for effects. Playing emits `emission.burstCount` particles at the
// first update after Play (so settings changed right after Play, such as the start colour, apply to
// the burst) from a circle around the object. Particles then live in world space: they keep their
// place when the object moves, fall with `gravityModifier` × the world's gravity, and shrink and fade
// over their lifetime. The system stays playing until `duration` has passed and its last particle has
// died. Start size, speed and circle radius follow the object's scale: its own local scale with
// ScalingMode::Local, its lossy (world) scale with ScalingMode::Hierarchy.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class ParticleSystemScalingMode { Hierarchy, Local };

class ParticleSystem : public Renderer {
public:
    // A constant, or a value drawn uniformly between two constants for each particle.
    struct MinMaxCurve {
        float constantMin = 0, constantMax = 0;
        MinMaxCurve(float constant = 0) : constantMin(constant), constantMax(constant) {}
        MinMaxCurve(float min, float max) : constantMin(min), constantMax(max) {}
        float Pick() const;
    };
    // A colour, or a colour drawn between two colours for each particle (one blend factor for all
    // channels, so every pick lies on the line between them).
    struct MinMaxGradient {
        Color colorMin = Color::white(), colorMax = Color::white();
        MinMaxGradient(Color color = Color::white()) : colorMin(color), colorMax(color) {}
        MinMaxGradient(Color min, Color max) : colorMin(min), colorMax(max) {}
        Color Pick() const;
    };
    struct MainModule {
        float duration = 1;  // seconds
        MinMaxCurve startLifetime{1};
        MinMaxCurve startSpeed{5};  // world units per second, away from the centre
        MinMaxCurve startSize{1};   // world units across
        MinMaxGradient startColor;
        float gravityModifier = 0;
        ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Local;
        bool playOnAwake = true;  // plays whenever the object becomes active
    };
    struct EmissionModule {
        int burstCount = 30;
    };
    struct ShapeModule {
        float radius = 1;  // circle in the xy plane; particles start inside it and fly outward
    };
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size;
        Color color;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    bool fadeSizeOverLifetime = true;
    bool fadeAlphaOverLifetime = true;
    std::shared_ptr<Sprite> sprite = Sprites::Get("softdot");

    void SetSprite(const std::string& name) { sprite = Sprites::Get(name); }
    void Play();
    // Ends emission; live particles finish their lives.
    void Stop();
    void Clear() { _particles.clear(); }
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    bool isPlaying() const { return _playing; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Render(RenderContext& context) override;

private:
    float ScaleFactor() const;
    std::vector<Particle> _particles;
    bool _playing = false;
    bool _burstDue = false;
    float _elapsed = 0;
};

}  // namespace engine
