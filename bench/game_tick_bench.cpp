// The full game tick against the engine's physics-only tick of the same bodies: a box holding 60
// resting balls of mixed numbers.
//   game     the Game scene, headless (null backend, no host, a quiet remote document, in-memory
//            prefs), its 60 balls restored from a saved field ("ItemRoot") laid out so that no two
//            equal balls touch, the next ball held at the drop point as the player sees it between
//            drops. Nothing is drawn (the null backend has no render step).
//   physics  the same 60 bodies — positions, rotations, radii, masses, gravity scales, drags,
//            materials and sleep modes read from the settled game — as plain objects with a
//            Rigidbody2D and a CircleCollider2D and nothing else, between the game box's own
//            static box colliders.
// Two pairs: "asleep", the balls as the game leaves them (they may sleep, and a settled pile
// does), and "awake", the same pile with sleeping turned off on all 60 in both scenes, as while a
// drop keeps the pile awake: the contacts then step and report stays on every fixed step.
// A scene is settled first: at least kSettleSeconds, then until every ball has rested for a whole
// second (asleep, or slower than kRestingSpeed where sleeping is off). Both are timed through
// Engine::Frame(1/60); a frame runs whatever fixed steps of 0.02 s fall in it, so the 600 frames
// of a repetition hold exactly 500 steps. Each case reports the median time per frame and per
// fixed step over its repetitions, the touching contacts, the balls resting, and the heap
// allocations per steady-state frame over all its timed frames (counted by
// bench/support/AllocationCounter); a game repetition that ends with other than 60 balls in the box is an error. The last
// lines print a RESULT row per case and the game/physics ratio of each pair.
//   game_tick_bench --callgrind=game|physics[:awake]  one settled scene whose timed frames alone
//   run in TimedFrames, for `valgrind --tool=callgrind --toggle-collect='*TimedFrames*'`.
#include "bench/support/AllocationCounter.h"
#include "bench/support/SavedFieldGame.h"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/null/NullBackend.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/play/Ball.h"
#include "game/play/BallData.h"
#include "game/play/BallMatchableData.h"
#include "game/play/ItemRoot.h"
#include "game/play/ItemSpawner.h"
#include "game/scenes/BallTemplates.h"

namespace {

using namespace engine;

constexpr int kBalls = 60;
constexpr double kFrame = 1.0 / 60;
constexpr int kFramesPerSecond = 60;
constexpr int kSettleSeconds = 6;
constexpr int kSettleLimitSeconds = 60;
constexpr float kRestingSpeed = 0.01f;  // m/s: Box2D's own linear sleep tolerance
constexpr int kTimedFrames = 600;       // 10 s of play: 500 fixed steps of 0.02 s
constexpr int kRepetitions = 15;
constexpr uint64_t kSeed = 20240601;

// The saved field: rows of balls 0.6 apart centre to centre, eight and seven in turn, each row
// lying in the gaps of the one below as balls pack most densely, so the settled pile keeps the
// layout. The numbers 2, 4 and 8 follow each other along the rows and from row to row so that a
// ball's six neighbours are all of the other two numbers: the closest two balls of one number
// lie 1.04 apart, 0.41 more than two touching 8s. No two balls touch at the start and the top
// row lies well under the over-line. A square grid would not hold: its pile settles by pushing
// balls out from between others, and the two it closes up may be equal. Larger numbers would
// not fit: sixty balls of up to 256 at their sizes cover more than the box holds under the
// over-line. FieldFits checks the layout against the sizes the game loads.
constexpr uint32_t kKinds[] = {2, 4, 8};
constexpr float kSpacing = 0.6f;
constexpr float kInsideLeft = -2.45f, kInsideRight = 2.45f;  // the box's inside
constexpr float kFloorTop = -4.2f;
constexpr float kOverLineY = 1.9f;

ItemRoot SavedField() {
    const float rise = kSpacing * std::sqrt(3.f) / 2;
    ItemRoot root;
    for (int row = 0; root.itemPos.size() < kBalls; ++row) {
        const int columns = row % 2 ? 7 : 8;
        for (int column = 0; column < columns && root.itemPos.size() < kBalls; ++column) {
            const int lattice = column - row / 2;  // the column along the lattice's slanted axis
            Items item;
            item.criteria = static_cast<int32_t>(kKinds[((lattice - row) % 3 + 3) % 3]);
            item.posx = kInsideLeft + 0.3f + kSpacing * (static_cast<float>(column) + (row % 2 ? 0.5f : 0.f));
            item.posy = kFloorTop + 0.32f + rise * static_cast<float>(row);
            root.itemPos.push_back(item);
        }
    }
    return root;
}

// Why the saved field cannot hold at the balls' sizes in the kinds table ("" when it can): a ball
// out of the box or over the over-line, or two balls in each other.
std::string FieldFits(const ItemRoot& field) {
    const std::shared_ptr<const BallData> kinds = BallData::LoadFromFile(Assets::Path("ball_kinds.json"));
    const auto radius = [&](const Items& item) {
        return BALL_RADIUS * BallMatchableData(static_cast<uint32_t>(item.criteria), *kinds).localScale.x;
    };
    const std::vector<Items>& balls = field.itemPos;
    for (size_t a = 0; a < balls.size(); ++a) {
        const float r = radius(balls[a]);
        if (balls[a].posx - r < kInsideLeft || balls[a].posx + r > kInsideRight || balls[a].posy - r < kFloorTop ||
            balls[a].posy + r > kOverLineY)
            return "ball " + std::to_string(a) + " does not lie inside the box under the over-line";
        for (size_t b = a + 1; b < balls.size(); ++b) {
            const float reach = r + radius(balls[b]);
            if (std::hypot(balls[a].posx - balls[b].posx, balls[a].posy - balls[b].posy) < reach)
                return "balls " + std::to_string(a) + " and " + std::to_string(b) + " lie in each other";
        }
    }
    return "";
}

// One ball of the settled game, as the physics-only scene rebuilds it.
struct BodySpec {
    Vec2 position;
    float rotation = 0, radius = 0, mass = 1, gravityScale = 1, drag = 0, angularDrag = 0;
    RigidbodySleepMode2D sleepMode = RigidbodySleepMode2D::StartAwake;
    PhysicsMaterial2D material;
};
struct WallSpec {
    Vec2 center, size;
};
struct FieldSpec {
    std::vector<BodySpec> balls;
    std::vector<WallSpec> walls;
};

struct Sample {
    int balls = 0;
    int resting = 0;
    int contacts = 0;
};

float Speed(Vec2 v) { return std::hypot(v.x, v.y); }

bool Resting(const Rigidbody2D* body) {
    if (body->IsSleeping()) return true;
    return body->sleepMode() == RigidbodySleepMode2D::NeverSleep && Speed(body->velocity()) < kRestingSpeed;
}

Sample InspectBodies(const std::vector<Rigidbody2D*>& bodies) {
    Sample s;
    s.contacts = Physics2D::contactCount();
    for (const Rigidbody2D* body : bodies) {
        ++s.balls;
        s.resting += Resting(body);
    }
    return s;
}

// A scene under the clock: its ball bodies, and the frames that settle it.
class Scene {
public:
    virtual ~Scene() = default;
    virtual std::vector<Rigidbody2D*> Bodies() const = 0;
    Sample Inspect() const { return InspectBodies(Bodies()); }
    double settledSeconds() const { return _settledFrames * kFrame; }

protected:
    // A copied pile starts without the history of its contacts and may creep for a while.
    void Settle() {
        int restingFrames = 0;
        while (_settledFrames < kSettleLimitSeconds * kFramesPerSecond) {
            Engine::Frame(kFrame);
            ++_settledFrames;
            const Sample s = Inspect();
            restingFrames = s.resting == s.balls ? restingFrames + 1 : 0;
            if (_settledFrames >= kSettleSeconds * kFramesPerSecond && restingFrames >= kFramesPerSecond) break;
        }
    }

private:
    int _settledFrames = 0;
};

class GameScene : public Scene {
public:
    explicit GameScene(bool awake) : _game("pellix-gamebench-", kSeed, SavedField()) {
        Settle();
        if (!awake) return;
        for (Rigidbody2D* body : Bodies()) body->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
        Settle();
    }

    // The balls lying in the box: under the spawner's parent, the held one left out.
    std::vector<Ball*> FieldBalls() const {
        const ItemSpawner* spawner = ItemSpawner::Instance();
        std::vector<Ball*> balls;
        for (Transform* child : spawner->parent->children()) {
            GameObject* object = child->gameObject();
            Ball* ball = object->GetComponent<Ball>();
            if (ball && object->activeInHierarchy() && object != spawner->newBall.Get()) balls.push_back(ball);
        }
        return balls;
    }

    std::vector<Rigidbody2D*> Bodies() const override {
        std::vector<Rigidbody2D*> bodies;
        for (Ball* ball : FieldBalls()) bodies.push_back(ball->collisionHandler->myBody);
        return bodies;
    }

    FieldSpec Field() const {
        FieldSpec field;
        for (Ball* ball : FieldBalls()) {
            const Rigidbody2D* body = ball->collisionHandler->myBody;
            const auto* circle = ball->Picture()->gameObject()->GetComponent<CircleCollider2D>();
            const Vec3 scale = ball->Picture()->lossyScale();
            BodySpec b;
            b.position = body->position();
            b.rotation = body->rotation();
            b.radius = circle->radius() * std::max(std::fabs(scale.x), std::fabs(scale.y));
            b.mass = body->mass();
            b.gravityScale = body->gravityScale();
            b.drag = body->drag();
            b.angularDrag = body->angularDrag();
            b.sleepMode = body->sleepMode();
            b.material = circle->sharedMaterial();
            field.balls.push_back(b);
        }
        for (const BoxCollider2D* box : GameObject::Find("Fram/Frames")->GetComponents<BoxCollider2D>()) {
            const Rect r = box->bounds();
            field.walls.push_back({r.center(), {r.width, r.height}});
        }
        return field;
    }

private:
    SavedFieldGame _game;
};

class PhysicsScene : public Scene {
public:
    explicit PhysicsScene(const FieldSpec& field) {
        Engine::Init();
        for (const WallSpec& w : field.walls) {
            GameObject* wall = GameObject::Create("Frames");
            wall->transform()->SetPosition({w.center.x, w.center.y, 0});
            wall->AddComponent<BoxCollider2D>()->SetSize(w.size);
        }
        for (const BodySpec& b : field.balls) {
            GameObject* ball = GameObject::Create("Ball");
            ball->transform()->SetPosition({b.position.x, b.position.y, 0});
            ball->transform()->SetEulerZ(b.rotation);
            auto* body = ball->AddComponent<Rigidbody2D>();
            body->SetMass(b.mass);
            body->SetGravityScale(b.gravityScale);
            body->SetDrag(b.drag);
            body->SetAngularDrag(b.angularDrag);
            body->SetSleepMode(b.sleepMode);
            auto* circle = ball->AddComponent<CircleCollider2D>();
            circle->SetRadius(b.radius);
            circle->SetSharedMaterial(b.material);
            _bodies.push_back(body);
        }
        Settle();
    }
    ~PhysicsScene() override { Engine::Shutdown(); }

    std::vector<Rigidbody2D*> Bodies() const override { return _bodies; }

private:
    std::vector<Rigidbody2D*> _bodies;
};

// The timed part, alone in its function so callgrind can count just it.
[[gnu::noinline]] void TimedFrames() {
    for (int i = 0; i < kTimedFrames; ++i) Engine::Frame(kFrame);
}

size_t g_steps = 0;  // fixed steps run, counted around the physics world's step

void CountSteps() {
    FrameHooks& hooks = Engine::hooks();
    hooks.physicsStep = [step = std::move(hooks.physicsStep)](float seconds) {
        ++g_steps;
        step(seconds);
    };
}

struct Outcome {
    std::vector<double> secondsPerFrame, secondsPerStep;
    size_t allocations = 0;
    double settledSeconds = 0;
    Sample after;
};

// One scene at a time lives in the engine; the physics copy of a pile is read from its game.
std::unique_ptr<Scene> g_scene;
std::string g_sceneKey;
std::map<bool, FieldSpec> g_fields;     // by awake
std::map<std::string, Outcome> g_outcomes;  // by "game/asleep" …

std::string Key(bool game, bool awake) { return std::string(game ? "game" : "physics") + (awake ? "/awake" : "/asleep"); }

Scene& Use(bool game, bool awake) {
    const std::string key = Key(game, awake);
    if (g_sceneKey == key) return *g_scene;
    g_scene.reset();
    if (game || !g_fields.count(awake)) {
        auto scene = std::make_unique<GameScene>(awake);
        g_fields[awake] = scene->Field();
        g_scene = std::move(scene);
    }
    if (!game) {
        g_scene.reset();
        g_scene = std::make_unique<PhysicsScene>(g_fields[awake]);
    }
    CountSteps();
    g_sceneKey = key;
    return *g_scene;
}

void BM_Tick(benchmark::State& state, bool game, bool awake) {
    Scene& scene = Use(game, awake);
    Outcome& outcome = g_outcomes[Key(game, awake)];
    outcome.settledSeconds = scene.settledSeconds();
    for (auto _ : state) {
        const size_t allocations = AllocationCount(), steps = g_steps;
        const auto start = std::chrono::steady_clock::now();
        TimedFrames();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        outcome.allocations += AllocationCount() - allocations;
        state.SetIterationTime(seconds / kTimedFrames);
        outcome.secondsPerFrame.push_back(seconds / kTimedFrames);
        outcome.secondsPerStep.push_back(seconds / static_cast<double>(std::max<size_t>(1, g_steps - steps)));
    }
    outcome.after = scene.Inspect();
    if (outcome.after.balls != kBalls) state.SkipWithError("the box no longer holds 60 balls: a merge happened");
    state.counters["balls"] = outcome.after.balls;
    state.counters["resting"] = outcome.after.resting;
    state.counters["contacts"] = outcome.after.contacts;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void PrintResults() {
    for (const auto& [key, o] : g_outcomes) {
        const double frame = Median(o.secondsPerFrame);
        const double frames = static_cast<double>(o.secondsPerFrame.size() * kTimedFrames);
        std::printf("RESULT case=%s reps=%zu median_frame_us=%.2f median_step_us=%.2f balls=%d resting=%d contacts=%d "
                    "allocs_per_frame=%.4f settled_s=%.1f\n",
                    key.c_str(), o.secondsPerFrame.size(), frame * 1e6, Median(o.secondsPerStep) * 1e6,
                    o.after.balls, o.after.resting, o.after.contacts, frames > 0 ? o.allocations / frames : 0,
                    o.settledSeconds);
    }
    for (const char* pile : {"asleep", "awake"}) {
        const auto game = g_outcomes.find(std::string("game/") + pile);
        const auto physics = g_outcomes.find(std::string("physics/") + pile);
        if (game == g_outcomes.end() || physics == g_outcomes.end()) continue;
        const double base = Median(physics->second.secondsPerFrame);
        if (base > 0) std::printf("RESULT ratio pile=%s game/physics=%.2f\n", pile, Median(game->second.secondsPerFrame) / base);
    }
}

int Callgrind(const std::string& which) {
    const bool awake = which.ends_with(":awake");
    const bool game = which.starts_with("game");
    Scene& scene = Use(game, awake);
    const size_t steps = g_steps;
    TimedFrames();
    const Sample s = scene.Inspect();
    std::printf("RESULT callgrind=%s frames=%d steps=%zu balls=%d resting=%d contacts=%d\n", Key(game, awake).c_str(),
                kTimedFrames, g_steps - steps, s.balls, s.resting, s.contacts);
    g_scene.reset();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    NullBackend backend;
    if (const std::string misfit = FieldFits(SavedField()); !misfit.empty()) {
        std::fprintf(stderr, "game_tick_bench: the saved field does not fit the balls' sizes: %s\n", misfit.c_str());
        return 1;
    }
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.starts_with("--callgrind=")) return Callgrind(arg.substr(12));
    }
    benchmark::Initialize(&argc, argv);
    for (bool awake : {false, true}) {
        const char* pile = awake ? "awake" : "asleep";
        benchmark::RegisterBenchmark((std::string("Game_tick_60_balls_") + pile).c_str(), BM_Tick, true, awake)
            ->UseManualTime()->Iterations(1)->Repetitions(kRepetitions)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("Physics_tick_60_balls_") + pile).c_str(), BM_Tick, false, awake)
            ->UseManualTime()->Iterations(1)->Repetitions(kRepetitions)->Unit(benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_scene.reset();
    PrintResults();
    return 0;
}
