/*
 * Turns queued pointer, key and text events into per-frame state that the getters read. Injectors
 * append to one queue through Enqueue; Poll clears last frame's edges and text, then applies
 * events from the front until one has to wait. Everything lives in the single State behind S(),
 * with no locking, so injection and polling need to happen on one thread or be synchronized by the
 * caller.
 */
#include "engine/input/Input.h"

#include <array>
#include <deque>
#include <string>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// The injectors fill this by position, so reordering fields changes what their braces mean.
struct QueuedEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Key, Text, Composition } kind;
    Vec2 position;
    bool hasPosition = true;
    bool touch = false;
    KeyCode key = KeyCode::Escape;
    std::string text;
};

// Must cover each KeyCode value, since KeyIndex uses the enum value directly as an array index.
constexpr size_t kKeyCount = 5;

struct State {
    std::deque<QueuedEvent> queue;
    Vec2 position;
    bool held = false;
    bool heldByTouch = false;
    bool wentDown = false;
    bool wentUp = false;
    std::array<bool, kKeyCount> keyDown{};
    std::string textInput;
    std::string composition;
};

State& S() {
    static State state;
    return state;
}

size_t KeyIndex(KeyCode key) { return static_cast<size_t>(key); }

void Enqueue(QueuedEvent event) {
    // Without an input step in the frame loop the queue would not be drained, so the first
    // injection installs one.
    if (!Engine::hooks().pollInput) Input::Install();
    S().queue.push_back(event);
}

// Applies one event; false when it must wait for the next frame (its edge is already taken).
bool Apply(State& s, const QueuedEvent& e) {
    using Kind = QueuedEvent::Kind;
    // For a press and release queued together, the press sets wentDown and the release returns
    // false. It stays at the front until the next Poll clears the edge. Events behind it wait too,
    // which keeps their order.
    const bool edgeTaken = s.wentDown || s.wentUp;
    switch (e.kind) {
        case Kind::PointerDown:
            if (s.held) break;  // a second press while held only moves the pointer
            if (edgeTaken) return false;
            s.held = s.wentDown = true;
            s.heldByTouch = e.touch;
            break;
        case Kind::PointerUp:
            if (!s.held) break;
            if (edgeTaken) return false;
            s.held = s.heldByTouch = false;
            s.wentUp = true;
            break;
        case Kind::PointerMove: break;
        case Kind::Key:
            // A second press of the same key in one frame waits, so it is not merged into the
            // first.
            if (s.keyDown[KeyIndex(e.key)]) return false;
            s.keyDown[KeyIndex(e.key)] = true;
            return true;
        case Kind::Text:
            s.textInput += e.text;
            s.composition.clear();  // a commit ends the composition it came from
            return true;
        case Kind::Composition:
            s.composition = e.text;
            return true;
    }
    // Reached only by pointer events. A release without a position leaves the pointer where it
    // was.
    if (e.hasPosition) s.position = e.position;
    return true;
}

}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().wentDown; }
bool Input::GetMouseButton(int button) { return button == 0 && S().held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().wentUp; }
Vec3 Input::mousePosition() { return Vec3(S().position); }
int Input::touchCount() { return S().heldByTouch ? 1 : 0; }
bool Input::GetKeyDown(KeyCode key) { return S().keyDown[KeyIndex(key)]; }

const std::string& Input::textInput() { return S().textInput; }
const std::string& Input::composition() { return S().composition; }

bool Input::anyKeyDown() {
    const State& s = S();
    if (s.wentDown) return true;
    for (bool down : s.keyDown)
        if (down) return true;
    return false;
}

void Input::InjectPointerDown(Vec2 screen, bool touch) {
    Enqueue({QueuedEvent::Kind::PointerDown, screen, true, touch});
}
void Input::InjectPointerMove(Vec2 screen) { Enqueue({QueuedEvent::Kind::PointerMove, screen}); }
void Input::InjectPointerUp() { Enqueue({QueuedEvent::Kind::PointerUp, {}, false}); }
void Input::InjectPointerUp(Vec2 screen) { Enqueue({QueuedEvent::Kind::PointerUp, screen}); }
void Input::InjectKey(KeyCode key) { Enqueue({QueuedEvent::Kind::Key, {}, false, false, key}); }
void Input::InjectText(std::string utf8) {
    Enqueue({QueuedEvent::Kind::Text, {}, false, false, KeyCode::Escape, std::move(utf8)});
}
void Input::InjectComposition(std::string utf8) {
    Enqueue({QueuedEvent::Kind::Composition, {}, false, false, KeyCode::Escape, std::move(utf8)});
}

void Input::Poll() {
    State& s = S();
    // Only edges, key presses and committed text last one frame; held, position and composition
    // carry over until an event changes them.
    s.wentDown = s.wentUp = false;
    s.keyDown.fill(false);
    s.textInput.clear();
    while (!s.queue.empty() && Apply(s, s.queue.front())) s.queue.pop_front();
}

void Input::Install(std::function<void()> pump) {
    Engine::hooks().pollInput = [pump = std::move(pump)] {
        // The pump goes first so that events it queues are applied in the same frame.
        if (pump) pump();
        Poll();
    };
}

// The installed hook stays in place; only the state and queue are replaced.
void Input::Reset() { S() = State{}; }

}  // namespace engine
