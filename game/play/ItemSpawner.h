#pragma once
// ItemSpawner: puts the ball the player aims and drops at the drop point. It makes the first ball
// of the scene 0.2 s after the start and the next one after every release, draws each number
// from a range that widens with the merges and the target, gives a new ball a red envelope by
// `chance`, ends the game when the previous ball has not fallen away from the drop point, and
// re-creates the saved balls and the target ("lock") ball.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/foundation/SingletonBehaviourGeneric.h"
#include "game/play/MatchableItemFactoryGeneric.h"

class Ball;
class NextBallPreview;

class ItemSpawner : public SingletonBehaviourGeneric<ItemSpawner> {
public:
    static constexpr float SPAWN_DELAY = 1.0f;
    static constexpr float BOOSTER_SPAWN_DELAY = 2.5f;
    // A held ball still above this height in its parent when the next one is due ends the game.
    static constexpr float DEFEAT_HEIGHT = 1.3f;
    // The picture scale of a ball showing a red envelope, whatever its number.
    static constexpr float RED_ENVELOPE_SCALE = 0.253f;

    int32_t i = 0;  // offset of the spawn range in the kinds table: 0, 1 or 2
    std::string itemPath = "Prefabs/Ball";
    engine::Transform* spawnPoint = nullptr;
    engine::Transform* parent = nullptr;
    engine::Transform* lockParent = nullptr;
    engine::Ref<engine::GameObject> newBall;  // held at the drop point, or the last one dropped
    int32_t chance = 0;                       // percent of new balls with a red envelope
    bool isRelease = false;                   // input and spawning are open
    NextBallPreview* preview = nullptr;       // shows the next ball beside the held one

    // The ball that comes next is drawn when the one before it comes, with the same odds and the
    // same generator, so a seed still gives one game; it is stored with the field, so a restart
    // shows and then brings the same next ball.
    struct NextBall {
        uint32_t criteria = 0;  // 0: none drawn yet
        bool isHbBall = false;
        bool operator==(const NextBall&) const = default;
    };
    static constexpr const char* NEXT_BALL_KEY = "NextBall";
    static constexpr const char* NEXT_HB_BALL_KEY = "NextHbBall";
    const NextBall& nextBall() const { return _nextBall; }

    void Start() override;
    void OnDestroy() override;

    void OnNeedToSpawnNewItem();
    void SpawnNewItemWithDelay(float d);
    void FirstSpawnNewItem();
    void SpawnNewItem();
    uint32_t GetRandomItemCriteria();
    // The ball waiting at the drop point; nullptr once it was let go, until the next one comes.
    Ball* HeldBall() const;
    // The held ball was let go: from this frame it belongs to the field, and the hand is empty,
    // both saved at once, so a run stopped or killed before the next ball comes loses no ball.
    void LetGo();
    // A merge made a ball of `criteria`: it may widen what is spawned.
    void UpdateMaxSpawnedCriteria(uint32_t criteria);
    // Re-creates one saved ball (`state` is not used).
    Ball* SpawnOldItem(uint32_t criteria, engine::Vec3 position, bool state);
    Ball* SpawnBallLock(engine::Vec3 position);
    // Started by the release of a 10t ball: 2 s later the held ball is destroyed.
    engine::Routine Destory10tBall();

private:
    Ball* Construct(uint32_t criteria, engine::Vec3 position, engine::Transform* under);
    engine::Routine FirstSpawn();
    engine::Routine SpawnAfter(float d);
    engine::Routine SaveFieldLater();
    void ArmOverLine();
    // Draws the ball after the one now coming (its number, then its red envelope), stores and shows it.
    void DrawNextBall();
    // The stored next ball, when it is a ball of the kinds table; false leaves it undrawn.
    bool RestoreNextBall();
    bool IsBall(int64_t criteria) const;
    bool IsStillInTheBox(const engine::GameObject* ball) const;
    // A ball of the box hangs above DEFEAT_HEIGHT, where the held ball would touch it.
    bool DropPointTaken() const;

    MatchableItemFactoryGeneric<uint32_t> _factory;
    std::vector<uint32_t> _criteriaRangeToSpawn;
    bool _isSpawnRunning = false;
    bool _isFirstSpawn = true;
    bool _holding = false;  // newBall waits at the drop point
    uint32_t _maxSpawnedCriteria = 0;
    NextBall _nextBall;
    engine::EventToken _releaseToken = 0;
};
