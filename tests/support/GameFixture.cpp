/*
 * Gives each game test its own world by replacing process-wide state in SetUp and putting it back
 * in TearDown. Settings, the clock, the progress store and the host registry are shared by the
 * whole process, so whatever a test changes there would otherwise reach the next one. A test first
 * picks its host and configuration, then loads the scene, then alternates pointer calls with
 * advance(), which is what makes frames run. The lookup methods at the end read the live scene and
 * need it loaded.
 */
#include "support/GameFixture.h"

#include <fstream>
#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/NativeHost.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/foundation/AppSettings.h"
#include "game/host/BrevantUtility.h"
#include "game/play/Ball.h"
#include "game/play/GameDate.h"
#include "game/play/GameFieldManager.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/InputController.h"
#include "game/play/InputListener.h"
#include "game/play/ItemSpawner.h"
#include "game/play/WebGetJson.h"
#include "game/scenes/GameContent.h"
#include "nativehost/ScriptedHost.h"

namespace {
constexpr const char* kQuietConfig = R"({"config":0,"adicon":30,"redpackball":0,"levelInterval":20})";

// Flips y between a top-left and a bottom-left origin: with a height of 2160, y 160 becomes 2000.
// ReferencePixel applies the same flip the other way.
engine::Vec2 ToScreen(engine::Vec2 reference) {
    return {reference.x, engine::Screen::kReferenceHeight - reference.y};
}
}  // namespace

void GameFixture::SetUp() {
    EngineFixture::SetUp();
    _backend = std::make_unique<engine::NullBackend>();
    static int serial = 0;
    // The process id keeps test processes running side by side apart, and the serial separates
    // tests within one process.
    _dataDir = std::filesystem::temp_directory_path() /
               ("pellix-game-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    std::filesystem::remove_all(_dataDir);
    engine::Prefs::Open(_dataDir.string());
    engine::LocalClock::Fix({2024, 3, 5, 9, 7, 30});
    AppSettings& settings = AppSettings::Current();
    _savedRemoteBase = settings.remoteConfigBaseUrl;
    _savedHostMode = settings.hostMode;
    settings.hostMode = "none";
    // Must name the same "remote" folder that UseRemoteConfig writes to, or the scene would not
    // find the document.
    settings.remoteConfigBaseUrl = "file://" + (_dataDir / "remote").string();
    UseRemoteConfig(kQuietConfig);
    BrevantUtility::isAd = false;
    BrevantUtility::ClearRequestLog();
    RegisterGameContent();
}

void GameFixture::TearDown() {
    // Comes first, so that objects are torn down while the backend, host and store still exist.
    EngineFixture::TearDown();
    InputListener::OnPress.Clear();
    InputListener::OnDrag.Clear();
    InputListener::OnRelease.Clear();
    engine::NativeHost::UnregisterAll();
    host.reset();
    _backend.reset();
    engine::Prefs::Close();
    engine::LocalClock::UseSystem();
    AppSettings& settings = AppSettings::Current();
    settings.remoteConfigBaseUrl = _savedRemoteBase;
    settings.hostMode = _savedHostMode;
    BrevantUtility::isAd = false;
    std::filesystem::remove_all(_dataDir);
}

void GameFixture::UseScriptedHost(const std::string& answers) {
    host = std::make_shared<nativehost::ScriptedHost>();
    std::string error;
    // A failed assertion leaves only this method: the host is then not registered and the mode
    // stays "none".
    ASSERT_TRUE(host->Load(answers, error)) << error;
    engine::NativeHost::RegisterClass(BrevantUtility::HOST_CLASS, host);
    AppSettings::Current().hostMode = "script";
}

void GameFixture::UseRemoteConfig(const std::string& document) {
    const std::filesystem::path file = _dataDir / ("remote" + std::string(WebGetJson::CONFIG_PATH));
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << document;
}

void GameFixture::StartGame() {
    engine::SceneManager::LoadSceneNow(engine::SceneManager::BuildIndexOf("Game"));
    ASSERT_NE(manager(), nullptr);
}

void GameFixture::advance(double seconds) {
    // Rounds to whole frames: 0.5 s gives 30, while 0.005 s gives 0.3 and so runs none.
    const int frames = static_cast<int>(std::llround(seconds * 60));
    for (int i = 0; i < frames; ++i) {
        // Runs before the frame, with the time the previous frame left.
        if (host) host->Tick(engine::Time::timeAsDouble());
        Frame(1.0 / 60);
    }
}

void GameFixture::press(engine::Vec2 reference) { engine::Input::InjectPointerDown(ToScreen(reference)); }
void GameFixture::drag(engine::Vec2 reference) { engine::Input::InjectPointerMove(ToScreen(reference)); }
void GameFixture::release() { engine::Input::InjectPointerUp(); }

// No frame runs between the two events or after them, so the caller advances.
void GameFixture::tap(engine::Vec2 reference) {
    press(reference);
    release();
}

engine::Vec2 GameFixture::ReferencePixel(engine::Vec3 world) const {
    const engine::Vec3 screen = engine::Camera::main()->WorldToScreenPoint(world);
    return {screen.x, engine::Screen::kReferenceHeight - screen.y};
}

std::vector<Ball*> GameFixture::FieldBalls() const {
    std::vector<Ball*> balls;
    for (engine::Transform* child : spawner()->parent->children())
        if (Ball* ball = child->gameObject()->GetComponent<Ball>()) balls.push_back(ball);
    return balls;
}

Ball* GameFixture::HeldBall() const {
    // Null when no ball is held or the held object has no Ball component.
    return spawner()->newBall ? spawner()->newBall->GetComponent<Ball>() : nullptr;
}

// These are looked up on each call, so the fixture keeps no pointer across a scene load.
GameManager* GameFixture::manager() const { return GameManager::Instance(); }
ItemSpawner* GameFixture::spawner() const { return ItemSpawner::Instance(); }
InputController* GameFixture::controller() const { return InputController::Instance(); }
GameFieldManager* GameFixture::field() const { return GameFieldManager::Instance(); }
GamePanel* GameFixture::hud() const { return GamePanel::instance.Get(); }
GameDate* GameFixture::progress() const { return GameDate::instance.Get(); }
