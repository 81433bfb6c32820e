#pragma once
// GameFixture: the game scene, headless. Each test gets the null backend (no window, injected
// pointer), an empty progress store in a temp folder, a fixed local clock, a fixed seed, a
// remote configuration document of its own, and either no host or a scripted one. A test sets
// up what it needs (stored keys, host answers, the configuration), then StartGame() and drives
// the game with the pointer at reference pixels (1080 × 2160, origin top-left) and advance().
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/null/NullBackend.h"
#include "engine/core/Math.h"
#include "support/EngineFixture.h"

class Ball;
class GameDate;
class GameFieldManager;
class GameManager;
class GamePanel;
class InputController;
class ItemSpawner;
namespace nativehost {
class ScriptedHost;
}

class GameFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Before StartGame. The answers are the scripted host's JSON (request name → answer).
    void UseScriptedHost(const std::string& answers = "{}");
    // The remote configuration the scene fetches (default: no red envelopes, 20 merges a level).
    void UseRemoteConfig(const std::string& document);
    void StartGame();

    // Frames of 1/60 s; the scripted host's due callbacks go out every frame.
    void advance(double seconds);
    void press(engine::Vec2 reference);
    void drag(engine::Vec2 reference);
    void release();
    void tap(engine::Vec2 reference);

    // Where a world point lies on the reference screen.
    engine::Vec2 ReferencePixel(engine::Vec3 world) const;
    // The balls lying under the spawner's parent, the held one last.
    std::vector<Ball*> FieldBalls() const;
    Ball* HeldBall() const;

    GameManager* manager() const;
    ItemSpawner* spawner() const;
    InputController* controller() const;
    GameFieldManager* field() const;
    GamePanel* hud() const;
    GameDate* progress() const;

    // The folder of this test's progress store.
    const std::filesystem::path& dataDir() const { return _dataDir; }

    std::shared_ptr<nativehost::ScriptedHost> host;

private:
    std::unique_ptr<engine::NullBackend> _backend;
    std::filesystem::path _dataDir;
    std::string _savedRemoteBase;
    std::string _savedHostMode;
};
