#include "app/Bot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/foundation/ScreenControll.h"
#include "game/play/Ball.h"
#include "game/play/GameManager.h"
#include "game/play/InputController.h"
#include "game/play/ItemSpawner.h"

namespace {

// A click needs a frame to land and the panel's own routines a few more.
constexpr int kPanelCooldownFrames = 20;
// The held ball chases the drag; one that has not arrived by then is let go where it is.
constexpr int kSteerFrames = 40;
constexpr float kArrived = 0.03f;
// Stay a little inside the drag's reach: the clamp is exact, the chase is not.
constexpr float kReachMargin = 0.98f;
constexpr int kColumnSamples = 41;

struct Seen {
    float x, y, radius;
    uint32_t criteria;
    bool resting;
};

bool Hanging(const Ball* ball) {
    const engine::Rigidbody2D* body = ball->collisionHandler ? ball->collisionHandler->myBody : nullptr;
    return body && (body->isKinematic() || body->gravityScale() == 0);
}

// The balls lying in the box: every active ball under the spawner's parent but the held one.
std::vector<Seen> FieldBalls(const ItemSpawner* spawner, const Ball* held) {
    std::vector<Seen> seen;
    for (engine::Transform* child : spawner->parent->children()) {
        const Ball* ball = child->gameObject()->GetComponent<Ball>();
        if (!ball || ball == held || !child->gameObject()->activeInHierarchy() || !ball->Record()) continue;
        const engine::Vec3 p = child->position();
        seen.push_back({p.x, p.y, ball->Radius(), ball->Record()->Criteria(), ball->IsResting()});
    }
    return seen;
}

engine::Vec2 ScreenPoint(engine::Vec3 world) {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vec3 s = camera ? camera->WorldToScreenPoint(world) : world;
    return {s.x, s.y};
}

}  // namespace

Bot::Bot(Policy policy, uint64_t seed, const BotModel& model) : _policy(policy), _random(seed), _model(model) {}

std::optional<Bot::Policy> Bot::ParsePolicy(std::string_view name) {
    if (name == "random") return Policy::Random;
    if (name == "greedy") return Policy::Greedy;
    return std::nullopt;
}

void Bot::Tick() {
    ++_framesInPhase;
    if (_panelCooldown > 0) {
        --_panelCooldown;
        return;
    }
    GameManager* manager = GameManager::Instance();
    ItemSpawner* spawner = ItemSpawner::Instance();
    if (!manager || !spawner || !spawner->parent) {
        _phase = Phase::Waiting;
        return;
    }
    const BotAnswers::Outcome answer = _answers.Answer(_phase == Phase::Waiting);
    if (answer != BotAnswers::Outcome::Clear) {
        // A drop in progress is abandoned; a press takes a frame to land and the panel's routines a few more.
        if (_phase != Phase::Waiting) engine::Input::InjectPointerUp();
        _phase = Phase::Waiting;
        if (answer == BotAnswers::Outcome::Pressed) _panelCooldown = kPanelCooldownFrames;
        return;
    }
    if (_phase == Phase::Waiting) {
        Visit(BotAnswers::Visit::Wheel, _model.wheelPerMinute, _wheelDue);
        Visit(BotAnswers::Visit::CashOut, _model.cashOutPerMinute, _cashOutDue);
        if (_panelCooldown > 0) return;
    }
    Ball* held = spawner->newBall ? spawner->newBall->GetComponent<Ball>() : nullptr;
    switch (_phase) {
        case Phase::Waiting:
            if (held && held->Record() && spawner->isRelease && manager->canPressed && manager->lineCanShow &&
                Hanging(held))
                StartDrop(held);
            break;
        case Phase::Pressed:
        case Phase::Dragging: Steer(held); break;
    }
}

void Bot::Visit(BotAnswers::Visit visit, double perMinute, double& due) {
    if (perMinute <= 0) return;
    const double now = engine::Time::timeAsDouble();
    auto next = [&] { return now + std::exponential_distribution<double>(perMinute / 60)(_random); };
    if (due < 0) due = next();
    if (now < due) return;
    // A visit that cannot start now (its button covered or not there) waits for the next one.
    if (_answers.Start(visit)) _panelCooldown = kPanelCooldownFrames;
    due = next();
}

void Bot::StartDrop(Ball* held) {
    const engine::Vec3 at = held->transform()->position();
    _pressX = at.x;
    _targetX = ChooseColumn(held);
    engine::Input::InjectPointerDown(ScreenPoint(at));
    _phase = Phase::Pressed;
    _framesInPhase = 0;
}

void Bot::Steer(Ball* held) {
    if (!held || !Hanging(held)) {  // the ball went away under the pointer (a new game, a load)
        engine::Input::InjectPointerUp();
        _phase = Phase::Waiting;
        return;
    }
    const engine::Vec3 at = held->transform()->position();
    if (_phase == Phase::Pressed) {
        engine::Input::InjectPointerMove(ScreenPoint({_targetX, at.y, at.z}));
        _phase = Phase::Dragging;
        _framesInPhase = 0;
        return;
    }
    if (std::fabs(at.x - _targetX) > kArrived && _framesInPhase < kSteerFrames) return;
    engine::Input::InjectPointerUp();
    ++_drops;
    _phase = Phase::Waiting;
}

float Bot::ChooseColumn(const Ball* held) {
    const float aspect = ScreenControll::instance ? ScreenControll::instance->percentage : 0.f;
    const float reach = InputController::DRAG_LIMIT * aspect * kReachMargin;
    const float low = _pressX - reach, high = _pressX + reach;
    if (_policy == Policy::Random) return std::uniform_real_distribution<float>(low, high)(_random);
    return GreedyColumn(held, low, high);
}

float Bot::GreedyColumn(const Ball* held, float low, float high) {
    const float r = held->Radius();
    const std::vector<Seen> field = FieldBalls(ItemSpawner::Instance(), held);
    const uint32_t number = held->Record()->Criteria();
    auto covered = [&](const Seen& ball) {
        for (const Seen& other : field)
            if (other.y > ball.y && std::fabs(other.x - ball.x) < other.radius + r) return true;
        return false;
    };
    const Seen* best = nullptr;
    for (const Seen& ball : field)
        if (ball.criteria == number && ball.resting && ball.x >= low && ball.x <= high && !covered(ball) &&
            (!best || ball.y > best->y))
            best = &ball;
    if (best) return best->x;

    // The lowest spot: the column whose highest ball top is lowest; an empty column wins outright.
    float bestX = _pressX, bestTop = INFINITY;
    for (int n = 0; n < kColumnSamples; ++n) {
        const float x = low + (high - low) * static_cast<float>(n) / (kColumnSamples - 1);
        float top = -INFINITY;
        for (const Seen& ball : field)
            if (std::fabs(ball.x - x) < ball.radius + r) top = std::max(top, ball.y + ball.radius);
        if (top < bestTop) bestTop = top, bestX = x;
    }
    return bestX;
}
