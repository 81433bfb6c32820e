#include "game/play/Ball.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/balls/EntityPool.h"
#include "game/balls/NumberLabel.h"
#include "game/balls/PictureCollider.h"
#include "game/balls/WinEffect.h"
#include "game/foundation/Yielders.h"
#include "game/host/BrevantUtility.h"
#include "game/play/BallItemControl.h"
#include "game/play/GameFieldManager.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/InputListener.h"
#include "game/play/ItemSpawner.h"
#include "game/play/MergeRewards.h"
#include "game/play/ResultPanels.h"
#include "game/shell/AudioManager.h"

using engine::Vec3;

namespace {

Ball* AsBall(IMatchableItem<uint32_t>* item) { return dynamic_cast<Ball*>(item); }

void ShowChild(engine::Transform* parent, int index, bool active) {
    if (parent && index < parent->childCount()) parent->GetChild(index)->gameObject()->SetActive(active);
}

}  // namespace

// ---- Binding -------------------------------------------------------------------------------

void Ball::UpdateData(uint32_t criteria) {
    if (criteria != 0) {
        SetData(std::make_unique<BallMatchableData>(criteria));
        _initialName = gameObject()->name();
    } else {
        if (!Record()) return;
        previousColor = Record()->color;
        Record()->UpdateData();
    }
    const BallMatchableData& record = *Record();
    if (label) {
        label->SetText(std::to_string(record.criteria));
        // Shown afresh even when already shown, so the label's ToolsMath shortens the new number.
        label->gameObject()->SetActive(false);
        label->gameObject()->SetActive(true);
    }
    if (spriteRenderer) spriteRenderer->color = record.color;
    gameObject()->SetName(_initialName + std::to_string(record.criteria));
    thisIsMatched = record.IsMatched();
    thisIndex = static_cast<int32_t>(record.criteria);
    UpdateLocalScale(record.localScale);
    // A ball given a number has that number's size at once; a ball that steps up grows into it.
    if (criteria != 0 && pictureCollider) pictureCollider->Snap();
}

engine::Transform* Ball::Picture() const {
    engine::Transform* root = gameObject()->transform();
    return root->childCount() > PICTURE_CHILD ? root->GetChild(PICTURE_CHILD) : nullptr;
}

engine::TrailRenderer* Ball::Trail() const {
    engine::Transform* picture = Picture();
    return picture ? picture->gameObject()->GetComponent<engine::TrailRenderer>() : nullptr;
}

float Ball::Radius() const {
    const engine::Transform* picture = Picture();
    const auto* circle = picture ? picture->gameObject()->GetComponent<engine::CircleCollider2D>() : nullptr;
    if (!circle) return 0.f;
    const Vec3 s = picture->lossyScale();
    return circle->radius() * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool Ball::IsResting() const {
    const engine::Rigidbody2D* body = collisionHandler ? collisionHandler->myBody : nullptr;
    if (!body || body->isKinematic() || !body->simulated() || (Record() && Record()->IsMatched())) return false;
    const engine::Vec2 v = body->velocity();
    return v.x * v.x + v.y * v.y < RESTING_SPEED * RESTING_SPEED;
}

// ---- Lifecycle, press and release ----------------------------------------------------------

void Ball::OnEnable() {
    _releaseToken = InputListener::OnRelease.Subscribe([this] { OnRelease(); });
    _pressToken = InputListener::OnPress.Subscribe([this](Vec3 pos) { OnPressed(pos); });
}

void Ball::OnDisable() {
    InputListener::OnRelease.Unsubscribe(_releaseToken);
    InputListener::OnPress.Unsubscribe(_pressToken);
    SetDefaultState();
}

void Ball::SetDefaultState() {
    SetSimulated(true);
    SwitchPhysics(true);
    _matchedBall = nullptr;
    _apartFrom.clear();
    _reachesTarget = false;
    _mergedCriteria = 0;
    SetData(nullptr);
    SetLineRendererActive(false);
}

void Ball::SwitchPhysics(bool state) {
    if (collisionHandler) collisionHandler->SwitchPhysics(state);
}

void Ball::SetSimulated(bool state) {
    if (collisionHandler && collisionHandler->myBody) collisionHandler->myBody->SetSimulated(state);
}

void Ball::SetLineRendererActive(bool state) {
    if (lineRenderer) lineRenderer->SetEnabled(state);
}

void Ball::ColourAimLine(Ball* held) const {
    engine::Transform* picture = held->Picture();
    auto* renderer = picture ? picture->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer) return;
    // A special ball shows its marker, not its kind: its line and trail take the marker's colour.
    engine::Color c = renderer->color;
    if (held->Is10tBall()) c = T10_TRAIL_COLOR;
    else if (held->IsColorBall()) c = COLOR_BALL_TRAIL_COLOR;
    else if (held->IsHbBall()) c = RED_ENVELOPE_TRAIL_COLOR;
    if (held->lineRenderer) held->lineRenderer->SetColor(c);
    if (engine::TrailRenderer* trail = held->Trail()) trail->startColor = trail->endColor = c;
}

void Ball::OnPressed(Vec3) {
    GameManager* manager = GameManager::Instance();
    ItemSpawner* spawner = ItemSpawner::Instance();
    if (!manager || !manager->canPressed || !spawner) return;
    ball = spawner->newBall;
    Ball* held = ball ? ball->GetComponent<Ball>() : nullptr;
    if (!held || !manager->lineCanShow) return;
    held->SetLineRendererActive(true);
    ColourAimLine(held);
}

void Ball::OnRelease() {
    GameManager* manager = GameManager::Instance();
    ItemSpawner* spawner = ItemSpawner::Instance();
    if (!manager || !spawner || !spawner->isRelease || !manager->canPressed) return;
    manager->canPressed = false;
    if (GameFieldManager* field = GameFieldManager::Instance()) field->ArmOverLine(false);
    manager->canProP = false;
    ball = spawner->newBall;
    Ball* held = ball ? ball->GetComponent<Ball>() : nullptr;
    if (!held) return;
    spawner->LetGo();
    if (manager->lineCanShow) ColourAimLine(held);
    held->SetLineRendererActive(false);
    if (engine::TrailRenderer* trail = held->Trail()) trail->SetEnabled(true);  // from the drop spot
    StartCoroutine(TrailOffLater());
    manager->lineCanShow = false;
    if (held->Is10tBall()) {
        manager->canPressed = false;
        if (held->collisionHandler && held->collisionHandler->myBody) held->collisionHandler->myBody->SetMass(T10_BALL_MASS);
        spawner->StartCoroutine(spawner->Destory10tBall());
    }
}

// The routine belongs to this ball: if it is disabled within the second, the trail stays on.
engine::Routine Ball::TrailOffLater() {
    co_await Yielders::WaitForSeconds(1);
    if (!ball) co_return;
    engine::Transform* root = ball->transform();
    if (root->childCount() <= PICTURE_CHILD) co_return;
    if (auto* trail = root->GetChild(PICTURE_CHILD)->gameObject()->GetComponent<engine::TrailRenderer>())
        trail->SetEnabled(false);
}

// ---- Merge dispatch ------------------------------------------------------------------------

void Ball::OnMatch(IMatchableItem<uint32_t>* matchedObject) {
    if (Ball* other = AsBall(matchedObject)) MatchBalls(other);
}

void Ball::OnMatch2(IMatchableItem<uint32_t>* matchedObject) {
    if (Ball* other = AsBall(matchedObject)) MatchBalls2(other);
}

void Ball::OnMatch3(IMatchableItem<uint32_t>* matchedObject) {
    if (Ball* other = AsBall(matchedObject)) MatchBalls3(other);
}

// A ball that is itself in a merge starts no second one: otherwise the partner of a running
// merge could freeze a third ball, which then hangs matched in the air for good when the
// partner is given back to the pool.
bool Ball::IsInvalidMatch(const Ball* other) const {
    if (!Record() || !other->Record()) return true;
    if (other->Record()->IsMatched() || Record()->IsMatched()) return true;
    if (_matchedBall && _matchedBall.Get() != other) return true;
    if (IsKeptApartFrom(other) || other->IsKeptApartFrom(this)) return true;
    return transform()->position().y - other->transform()->position().y < -HEIGHT_DIFFERENCE;
}

void Ball::KeepApartFrom(Ball* twin) {
    if (twin) _apartFrom.emplace_back(twin);
    else _apartFrom.clear();
}

bool Ball::IsKeptApartFrom(const Ball* other) const {
    return std::any_of(_apartFrom.begin(), _apartFrom.end(), [other](const engine::Ref<Ball>& twin) { return twin.Get() == other; });
}

void Ball::Match(Ball* other) {
    _matchedBall = other;
    other->Record()->SetIsMatched(true);
    other->SwitchPhysics(false);
    SwitchPhysics(false);
    Record()->SetIsMatched(true);
}

void Ball::MatchBalls(Ball* other) {
    if (IsInvalidMatch(other)) return;
    Match(other);
    SaveMergeStart(other, other->transform()->position());
    MergeRewards::Grant(*this);
    MoveTowardsOther(other, false);
}

void Ball::MatchBalls2(Ball* other) {
    if (!Record() || !other->Record()) return;
    Match(other);
    SaveMergeStart(other, transform()->position());
    MergeRewards::Grant(*this);
    MoveTowardsOther(other, true);
    if (GamePanel* hud = GamePanel::instance.Get()) hud->isPropball = false;
}

void Ball::MatchBalls3(Ball* other) {
    if (IsInvalidMatch(other)) return;
    Match(other);
    // Neither ball comes back after a kill: a restored ball carries no red envelope and would merge
    // and score as a plain one.
    if (BallItemControl* field = BallItemControl::instance.Get()) field->WriteField();
    BrevantUtility::SendShakeEvent(MergeRewards::SHAKE);
    if (GamePanel* hud = GamePanel::instance.Get()) hud->isPropball = false;
    HBMoveTowardsOther(other, false);
}

bool Ball::NextKindReachesTarget() const {
    const GameManager* manager = GameManager::Instance();
    return manager && _mergedCriteria >= manager->targetCriteria;
}

// The merge's score is stored at its start; so are its end (the two balls off the field) and the
// next target step, all in the same frame, so that a run killed at any moment of the merge and
// the victory after it never plays or scores it again.
void Ball::ReachTarget(Ball* other) {
    _reachesTarget = true;
    if (other) other->_reachesTarget = true;
    if (GameManager* manager = GameManager::Instance()) manager->SaveReachedTarget();
}

void Ball::SaveMergeStart(Ball* other, Vec3 landing) {
    BallMatchableData next = *Record();
    next.UpdateData();
    _mergedCriteria = next.criteria;
    _mergedPosition = landing;
    if (NextKindReachesTarget()) ReachTarget(other);  // saves the field too
    else if (BallItemControl* field = BallItemControl::instance.Get()) field->WriteField();
}

bool Ball::SavedInField() const {
    // A released 10t ball shoves the others and is gone two seconds later: it is no ball of the field.
    if (!Record() || _reachesTarget || Is10tBall()) return false;
    return !Record()->IsMatched() || IsMergeSurvivor();
}

uint32_t Ball::SavedCriteria() const { return IsMergeSurvivor() ? _mergedCriteria : Record()->criteria; }

Vec3 Ball::SavedPosition() const { return IsMergeSurvivor() ? _mergedPosition : transform()->position(); }

// ---- The move and its end ------------------------------------------------------------------

// Plays the merge sound and effect and takes the mover out of the physics for its flight; returns
// the mover. It flies through whatever lies on its way without pushing it, and the ball it flies
// onto stays frozen in place, holding up the balls that rest on it until the mover takes over.
Ball* Ball::FlyTogether(Ball* other, bool isColor) {
    const engine::Vec2 scale = Record()->localScale;
    const Vec3 fxScale{scale.x + 0.25f, scale.y + 0.25f, 0};
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayFxSound(AudioFxTypes::Collapse);
    Ball* mover = isColor ? other : this;
    Ball* stay = isColor ? this : other;
    mover->SpawnMatchVfx(fxScale, stay->transform()->position());
    mover->SetSimulated(false);
    return mover;
}

void Ball::MoveTowardsOther(Ball* other, bool isColor) {
    Ball* mover = FlyTogether(other, isColor);
    const Vec3 destination = (isColor ? this : other)->transform()->position();
    engine::Ref<Ball> self = this;
    engine::Tweens::DOMove(mover->transform(), destination, moveTowardsDuration)
        .SetEase(engine::Ease::InOutStrong)
        .OnComplete([self, isColor] {
            if (Ball* survivor = self.Get()) survivor->OnMoveAnimationComplete(isColor);
        });
}

void Ball::HBMoveTowardsOther(Ball* other, bool isColor) {
    Ball* mover = FlyTogether(other, isColor);
    const Vec3 destination = (isColor ? this : other)->transform()->position();
    engine::Ref<Ball> self = this;
    engine::Ref<Ball> partner = other;
    engine::Tweens::DOMove(mover->transform(), destination, moveTowardsDuration)
        .SetEase(engine::Ease::InOutStrong)
        .OnComplete([self, partner, isColor] {
            if (isColor) {
                if (Ball* survivor = self.Get()) survivor->OnMoveAnimationComplete(true);
                return;
            }
            if (self) engine::Object::Destroy(self->gameObject());
            if (partner) engine::Object::Destroy(partner->gameObject());
        });
}

void Ball::OnMoveAnimationComplete(bool isColor) {
    SetSimulated(true);  // back in the physics, where its partner was, still frozen
    MergeRewards::EndMove(*this);
    UpdateData(0);
    canMatch = true;
    if (IsCompleteCondition()) {
        if (!_reachesTarget) ReachTarget(nullptr);
        StartCoroutine(ContinueGame());
    } else {
        // The target rose while this merge was moving: the ball stays and is saved again.
        if (_reachesTarget) {
            _reachesTarget = false;
            if (GameManager* manager = GameManager::Instance()) manager->ForgetReachedTarget();
        }
        if (!isColor) ChangeScale();
    }
    if (!Record()) return;
    if (ItemSpawner* spawner = ItemSpawner::Instance()) spawner->UpdateMaxSpawnedCriteria(Record()->criteria);
    PushMatchedBallBackToPool();
    ResetBallState();
    SwitchPhysics(true);
}

bool Ball::IsCompleteCondition() const {
    const GameManager* manager = GameManager::Instance();
    return Record() && manager && Record()->criteria >= manager->targetCriteria;
}

void Ball::PushMatchedBallBackToPool() {
    Ball* partner = _matchedBall.Get();
    if (!partner) return;
    if (engine::TrailRenderer* trail = partner->Trail()) trail->SetEnabled(true);
    partner->canMatch = true;
    if (partner->IsColorBall()) {
        partner->colorBall->gameObject()->SetActive(false);
        ShowChild(partner->Picture(), LABEL_CHILD, true);
    } else if (partner->Is10tBall()) {
        partner->t10Ball->gameObject()->SetActive(false);
        ShowChild(partner->Picture(), LABEL_CHILD, true);
    }
    partner->gameObject()->SetName(_initialName);
    EntityPool::PushBackEntity(partner->gameObject());
}

void Ball::ResetBallState() {
    if (Record()) Record()->SetIsMatched(false);
    _matchedBall = nullptr;
    _mergedCriteria = 0;
}

void Ball::ChangeScale() {
    engine::Transform* picture = Picture();
    if (!picture) return;
    const Vec3 s = picture->localScale();
    const engine::AnimationCurve curve = animationCurve;
    engine::Tweens::DOScale(picture, {0.5f * s.x, 1.5f * s.y, 1}, 0.07f).SetEase(curve).OnComplete([picture, s, curve] {
        engine::Tweens::DOScale(picture, {1.2f * s.x, 0.8f * s.y, 1}, 0.14f).SetEase(curve).OnComplete([picture, s, curve] {
            engine::Tweens::DOScale(picture, s, 0.07f).SetEase(curve);
        });
    });
}

// ---- Target reached ------------------------------------------------------------------------

engine::Routine Ball::ContinueGame() {
    GameManager* manager = GameManager::Instance();
    engine::Transform* picture = Picture();
    if (!manager || !picture) co_return;
    const Vec3 s = picture->localScale();
    if (ResultPanels* panels = ResultPanels::instance.Get()) panels->BeginTargetSequence(this);
    if (auto* collider = picture->gameObject()->GetComponent<engine::CircleCollider2D>()) engine::Object::Destroy(collider);
    if (engine::Rigidbody2D* body = collisionHandler ? collisionHandler->myBody : nullptr) {
        body->SetMass(0);
        body->SetGravityScale(0);
        body->SetSimulated(false);
    }
    engine::Transform* root = transform();
    const Vec3 middle = manager->middlePos ? manager->middlePos->position() : root->position();
    const engine::Ref<engine::Transform> lockPos = manager->lockPos;
    const engine::AnimationCurve curve = animationCurve;
    const std::string burst = winVfxPath;
    engine::Tweens::DOMove(root, middle, 1).SetEase(engine::Ease::InOutStrong).OnComplete([root, picture, s, curve, lockPos, burst] {
        // The celebration starts as the ball arrives; its glow is sized for the pulse's peak.
        WinEffect::Play(root->position(), std::max(s.x, PULSE_SCALE), burst);
        engine::Tweens::DOScale(picture, {PULSE_SCALE, PULSE_SCALE, PULSE_SCALE}, 0.5f).SetEase(curve).OnComplete([root, picture, s, curve, lockPos] {
            engine::Tweens::DOScale(picture, s, 0.5f).SetEase(curve).OnComplete([root, lockPos] {
                if (lockPos) engine::Tweens::DOMove(root, lockPos->position(), 1).SetEase(engine::Ease::InOutStrong);
            });
        });
    });
    co_await Yielders::WaitForSeconds(3);
    if (GamePanel* hud = GamePanel::instance.Get()) hud->OpenVictorPanel();
    if (GameManager* live = GameManager::Instance()) live->CompleteTarget();
    engine::Object::Destroy(gameObject());
}
