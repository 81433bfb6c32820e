#include "game/scenes/GameScene.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/balls/DeathZoneHandler.h"
#include "game/balls/EntityPool.h"
#include "game/foundation/AppSettings.h"
#include "game/foundation/ScreenControll.h"
#include "game/play/BallData.h"
#include "game/play/BallItemControl.h"
#include "game/play/BallMatchableData.h"
#include "game/play/CollisionHandlerNumeric.h"
#include "game/play/GameDate.h"
#include "game/play/GameFieldManager.h"
#include "game/play/GameManager.h"
#include "game/play/GamePause.h"
#include "game/play/InputController.h"
#include "game/play/InputListener.h"
#include "game/play/ItemSpawner.h"
#include "game/play/NextBallPreview.h"
#include "game/play/OfferQueue.h"
#include "game/play/StorageNotice.h"
#include "game/play/WebGetJson.h"
#include "game/scenes/BallTemplates.h"
#include "game/scenes/CashoutPanels.h"
#include "game/scenes/GameHud.h"
#include "game/scenes/HandHintScreen.h"
#include "game/scenes/RewardGames.h"
#include "game/scenes/ShellObjects.h"
#include "game/scenes/WindowTemplates.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

namespace {

// The world, in world units. The camera shows x in [-2.7, 2.7] and y in [-5.4, 5.4]; the HUD
// covers the band above y = 3.9 and the booster row the band below y = -4.5.
constexpr float kCameraSize = 5.4f;
constexpr float kInnerHalfWidth = 2.45f;  // the box's inside
constexpr float kFloorTop = -4.2f;
constexpr float kWallTop = 2.3f;          // above the over-line, so nothing spills sideways
constexpr float kWallThickness = 0.2f;
// The over-line is armed while a ball is held; a ball staying against it ends the game. The red
// line is drawn over the trigger itself, edge for edge (GameFieldManager fits it when armed).
constexpr float kOverLineY = 1.9f;
constexpr float kOverLineThickness = 0.08f;
// The balls' node sits so that the spawner's defeat height is the over-line.
constexpr Vec3 kBallsNode{0, kOverLineY - ItemSpawner::DEFEAT_HEIGHT, 0};
// The held ball hangs above the over-line: the largest spawnable ball (256, radius 0.62) clears it.
constexpr Vec3 kSpawnPoint{0, 2.65f, 0};
constexpr Vec3 kLockPoint{1.85f, 3.45f, 0};  // the target ball, right of the drop point
constexpr Vec3 kNextPoint{0.95f, 3.45f, 0};  // the next ball's preview, left of the target ball
constexpr Vec3 kMiddle{0, -0.6f, 0};         // where a ball of the target number flies first
constexpr Vec3 kDeathZone{0, -6.4f, 0};      // below the view: catches anything that leaves the box
constexpr Vec2 kDeathZoneSize{14, 1.6f};

constexpr Color kBackground = Color::Hex(0x1F2A44);
constexpr Color kBoxInside = Color::Hex(0xF6EBD9);
constexpr Color kFrameColor = Color::Hex(0x8C5A3C);
constexpr Color kOverLineColor = Color::Hex(0xFF4D4D, 0.6f);

// The frame is drawn and collides under ScreenControll's fitted node, whose x scale on the
// 9:18 viewport is 0.5 × FRAME_SCALE; it is authored here so that the fit lands on the box above.
constexpr float kFrameFitX = 0.5f * ScreenControll::FRAME_SCALE;

GameObject* Node(const char* name, Vec3 position, Transform* parent = nullptr) {
    GameObject* node = GameObject::Create(name, parent);
    node->transform()->SetLocalPosition(position);
    return node;
}

void Paint(GameObject* object, Vec3 position, Vec3 scale, Color color, int order) {
    auto* picture = GameObject::Create(object->name() + "Picture", object->transform());
    picture->transform()->SetLocalPosition(position);
    picture->transform()->SetLocalScale(scale);
    auto* renderer = picture->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite("square");
    renderer->color = color;
    renderer->sortingOrder = order;
}

void AddBox(GameObject* frames, Vec2 center, Vec2 size) {
    auto* box = frames->AddComponent<engine::BoxCollider2D>();
    box->SetOffset(center);
    box->SetSize(size);
}

// The box: inside, walls and floor on the object named "Frames" (contacts with it never vibrate).
Transform* BuildBox() {
    GameObject* fram = Node("Fram", {0, 0, 0});
    GameObject* frames = Node(CollisionHandlerNumeric::FRAMES, {0, 0, 0}, fram->transform());
    frames->SetLayer(CollisionHandlerNumeric::FRAMES_LAYER);
    const float inner = kInnerHalfWidth / kFrameFitX;
    const float wall = kWallThickness / kFrameFitX;
    const float height = kWallTop - kFloorTop;
    const float midY = (kWallTop + kFloorTop) / 2;
    Paint(frames, {0, midY, 0}, {2 * inner, height, 1}, kBoxInside, -10);
    for (float side : {-1.f, 1.f}) {
        const Vec2 center{side * (inner + wall / 2), midY};
        AddBox(frames, center, {wall, height + kWallThickness});
        Paint(frames, {center.x, center.y, 0}, {wall, height + kWallThickness, 1}, kFrameColor, -5);
    }
    const Vec2 floorCenter{0, kFloorTop - kWallThickness / 2};
    AddBox(frames, floorCenter, {2 * (inner + wall), kWallThickness});
    Paint(frames, {floorCenter.x, floorCenter.y, 0}, {2 * (inner + wall), kWallThickness, 1}, kFrameColor, -5);
    return fram->transform();
}

void BuildOverLine(GameFieldManager* field) {
    GameObject* line = Node("OverLine", {0, kOverLineY, 0});
    // Kinematic and never asleep, so resting balls keep reporting that they lie against it.
    auto* body = line->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
    auto* trigger = line->AddComponent<engine::BoxCollider2D>();
    trigger->SetSize({2 * kInnerHalfWidth, kOverLineThickness});
    trigger->SetIsTrigger(true);  // it measures the pile; it never holds a ball up
    Paint(line, {0, 0, 0}, {2 * kInnerHalfWidth, kOverLineThickness, 1}, kOverLineColor, 5);
    field->overLine = line;
    field->overLinePicture = line->transform()->GetChild(0)->gameObject();
    field->overLinePicture->SetActive(false);  // drawn while a new ball is held
}

void BuildDeathZone() {
    GameObject* zone = Node("DeathZone", kDeathZone);
    auto* trigger = zone->AddComponent<engine::BoxCollider2D>();
    trigger->SetSize(kDeathZoneSize);
    trigger->SetIsTrigger(true);
    zone->AddComponent<DeathZoneHandler>()->trigger = trigger;
}

const std::shared_ptr<const BallData>& Kinds() {
    static const std::shared_ptr<const BallData> kinds = BallData::LoadFromFile(engine::Assets::Path("ball_kinds.json"));
    return kinds;
}

}  // namespace

void BuildGameScene() {
    // Creation order is wake and start order: the pool first, then the progress, the manager
    // (whose start restores saved balls through the spawner and the input controller), the input.
    auto* pool = GameObject::Create("EntityPool")->AddComponent<EntityPool>();
    pool->poolableTemplates = {
        {"Prefabs/Ball", 0, 24, {}, {}},
        {"Prefabs/CFX2_RockHit", 2, 4, {}, {}},
        {"Prefabs/CFX_MagicPoof", 3, 1, {}, {}},
    };
    GameObject::Create("GameDate")->AddComponent<GameDate>();
    GameObject::Create("GamePause")->AddComponent<GamePause>();
    auto* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    GameObject::Create("InputListener")->AddComponent<InputListener>();
    auto* controller = GameObject::Create("InputController")->AddComponent<InputController>();
    auto* spawner = GameObject::Create("ItemSpawner")->AddComponent<ItemSpawner>();
    auto* field = GameObject::Create("GameFieldManager")->AddComponent<GameFieldManager>();
    GameObject::Create("WebGetJson")->AddComponent<WebGetJson>();

    GameObject* cameraObject = Node("Main Camera", {0, 0, -10});
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = kCameraSize;
    camera->backgroundColor = kBackground;
    controller->mainCamera = camera;

    Transform* fram = BuildBox();
    BuildOverLine(field);
    BuildDeathZone();

    GameObject* balls = Node("Balls", kBallsNode);
    // A saved ball comes back only inside the box, up to the drop point where balls come from.
    const float smallest = BALL_RADIUS * BallMatchableData(2, *Kinds()).localScale.x;
    balls->AddComponent<BallItemControl>()->box = {-kInnerHalfWidth, kInnerHalfWidth, kFloorTop, kSpawnPoint.y, smallest};
    spawner->parent = balls->transform();
    spawner->lockParent = Node("LockBalls", {0, 0, 0})->transform();
    spawner->spawnPoint = Node("SpawnPoint", kSpawnPoint)->transform();
    field->ballLockSpawnPoint = Node("BallLockSpawnPoint", kLockPoint)->transform();
    spawner->preview = Node("NextBall", kNextPoint)->AddComponent<NextBallPreview>();

    manager->isAD_Main = AppSettings::Current().hostPresent();
    manager->gameObject()->AddComponent<StorageNotice>();
    manager->gameObject()->AddComponent<OfferQueue>();
    manager->dataBase.ballData = Kinds();
    manager->middlePos = Node("MiddlePos", kMiddle)->transform();
    manager->lockPos = Node("LockPos", kLockPoint)->transform();

    const GameHud hud = BuildGameHud(kLockPoint, kNextPoint, kCameraSize);
    manager->tipWindow = hud.tipWindow;
    manager->tipText = hud.tipText;
    manager->otherPanel = hud.otherPanel;
    manager->settingPanel = hud.settingPanel;
    manager->getHbPanel = hud.dialogs.getHbPanel;
    manager->tipPanel = hud.dialogs.tipPanel;
    manager->obtainText = hud.dialogs.obtainText;
    manager->currentText = hud.dialogs.currentText;
    manager->obTtargetText = hud.dialogs.obTtargetText;
    hud.screen->fram = fram;
    manager->hand = BuildHandHint(GameObject::Find("GamePanel")->transform(), kSpawnPoint, kCameraSize);
    BuildRewardGames();
    BuildCashoutPanels();
    PutRainUnderPanels();

    // Opened straight into the game (--scene, tests), the scene makes the shell it lacks.
    BuildShellObjects();
    WindowTemplates::BuildWindowManager({WindowTemplates::PAUSE, WindowTemplates::VICTORY});
}
