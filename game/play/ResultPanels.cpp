/*
 * Shows result panels one at a time. Open either shows a panel or puts it in `_waiting`, from
 * which LateUpdate takes the first entry that MayOpenNow accepts. A defeat empties the line and
 * holds the game's pause until its panel is neither shown nor waiting. Running target sequences
 * hold back level-ups only.
 */
#include "game/play/ResultPanels.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/play/Ball.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/GamePause.h"
#include "game/play/OfferQueue.h"
#include "game/shell/AudioManager.h"

namespace {
// Shown walks this order, so a defeat is reported first should several panels be open.
constexpr ResultPanels::Kind kAll[] = {ResultPanels::Kind::Defeat, ResultPanels::Kind::Restart,
                                       ResultPanels::Kind::Victory, ResultPanels::Kind::LevelUp};

void SetCanPressed(bool on) {
    if (GameManager* manager = GameManager::Instance()) manager->canPressed = on;
}
}  // namespace

void ResultPanels::Awake() { instance = this; }

// The pause must not stay held for a defeat once this object, which would release it, is gone.
void ResultPanels::OnDestroy() { Freeze(false); }

const char* ResultPanels::Name(Kind kind) {
    switch (kind) {
        case Kind::Defeat: return "DefeatPanel";
        case Kind::Restart: return "RestartPanel";
        case Kind::Victory: return "VictorPanel";
        default: return "LevelUpPanel";
    }
}

engine::GameObject* ResultPanels::PanelOf(Kind kind) const {
    const GamePanel* hud = GamePanel::instance.Get();
    if (!hud) return nullptr;
    switch (kind) {
        case Kind::Defeat: return hud->defeatPanel;
        case Kind::Restart: return hud->restartPanel;
        case Kind::Victory: return hud->victorPanel;
        default: return hud->levelUpPanel;
    }
}

// Asks the panel object itself, so a panel that closes by its own button needs to report nothing
// here.
bool ResultPanels::IsShown(Kind kind) const {
    const engine::GameObject* panel = PanelOf(kind);
    return panel && panel->activeSelf();
}

// Whoever opened it (a test, the back key's neighbour), an open panel is the one in front.
std::optional<ResultPanels::Kind> ResultPanels::Shown() const {
    for (Kind kind : kAll)
        if (IsShown(kind)) return kind;
    return std::nullopt;
}

void ResultPanels::BeginTargetSequence(Ball* ball) { _sequences.emplace_back(ball); }

bool ResultPanels::TargetSequenceRunning() const {
    // A ball that is gone or inactive no longer holds back level-ups, even if its victory never
    // came.
    return std::any_of(_sequences.begin(), _sequences.end(),
                       [](const engine::Ref<Ball>& ball) { return ball && ball->gameObject()->activeInHierarchy(); });
}

bool ResultPanels::MayOpenNow(Kind kind) const {
    return !Shown() && !OfferQueue::RewardDialogShown() && !(kind == Kind::LevelUp && TargetSequenceRunning());
}

void ResultPanels::Open(Kind kind) {
    // Each kind is in the line at most once: asking again while it is open or waiting does
    // nothing.
    const bool lost = IsShown(Kind::Defeat) || std::count(_waiting.begin(), _waiting.end(), Kind::Defeat);
    if (lost || IsShown(kind) || std::count(_waiting.begin(), _waiting.end(), kind)) return;
    if (kind == Kind::Defeat) {
        _waiting.clear();
        Freeze(true);  // lost is lost, even while the defeat panel waits for a reward panel
    }
    // The oldest running sequence has come to its victory; the ball goes away with it.
    if (kind == Kind::Victory && !_sequences.empty()) _sequences.erase(_sequences.begin());
    // The line must be empty too, or a new panel would pass those that wait.
    if (_waiting.empty() && MayOpenNow(kind)) return Show(kind);
    // The victory of a sequence goes ahead of the level-ups that waited for it.
    auto at = kind == Kind::Victory ? std::find(_waiting.begin(), _waiting.end(), Kind::LevelUp) : _waiting.end();
    // With Restart, LevelUp waiting, a victory makes it Restart, Victory, LevelUp; with no
    // level-up in line, `at` is the end and the victory is appended.
    _waiting.insert(at, kind);
}

// After the buttons of the frame: the next panel opens in the frame the one in front closed.
void ResultPanels::LateUpdate() {
    // Done before the early return below, so the field is released even if another panel is
    // already open.
    if (_frozen && !IsShown(Kind::Defeat) && std::count(_waiting.begin(), _waiting.end(), Kind::Defeat) == 0)
        Freeze(false);
    _sequences.erase(std::remove_if(_sequences.begin(), _sequences.end(),
                                    [](const engine::Ref<Ball>& ball) { return !ball; }),
                     _sequences.end());
    if (Shown()) return;
    // A blocked entry is stepped over, not waited for: a restart behind a level-up held by a
    // sequence can still open.
    for (auto it = _waiting.begin(); it != _waiting.end(); ++it) {
        if (!MayOpenNow(*it)) continue;
        const Kind next = *it;
        _waiting.erase(it);
        // The erase made `it` invalid, so the loop has to end here; this also keeps it to one
        // panel per frame.
        return Show(next);
    }
}

void ResultPanels::Show(Kind kind) {
    engine::GameObject* panel = PanelOf(kind);
    // The request has already left the line or never joined it, so without a panel object it is
    // dropped.
    if (!panel) return;
    switch (kind) {
        case Kind::Defeat:
            panel->SetActive(true);
            SetCanPressed(false);
            Freeze(true);
            break;
        case Kind::Restart:
            SetCanPressed(false);
            panel->SetActive(true);
            break;
        case Kind::Victory:
            SetCanPressed(false);
            panel->SetActive(true);
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayFxSound(AudioFxTypes::victory);
            break;
        case Kind::LevelUp: panel->SetActive(true); break;
    }
}

void ResultPanels::Freeze(bool frozen) {
    // Open and Show may both freeze for the same defeat; this test lets one hold match one
    // release.
    if (_frozen == frozen) return;
    _frozen = frozen;
    if (GamePause* pause = GamePause::Instance()) pause->Hold(GamePause::Reason::Defeat, frozen);
}
