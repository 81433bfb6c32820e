#include "app/BotAnswers.h"

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiAutomation.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/SettingPanel.h"
#include "game/shell/BaseWindow.h"
#include "game/shell/WindowManager.h"

namespace {

// The first enabled widget under `object` (itself included) on an object whose name passes
// `named`, in the order GetComponentsInChildren lists them (active objects, depth first); the
// walk stops there instead of listing every widget of the panel each frame.
template <class Named>
engine::Selectable* FirstWidget(const engine::GameObject* object, const Named& named) {
    if (!object->activeInHierarchy()) return nullptr;
    if (named(object->name()))
        for (const auto& component : object->components())
            if (auto* widget = dynamic_cast<engine::Selectable*>(component.get()); widget && widget->enabled())
                return widget;
    for (const engine::Transform* child : object->transform()->children())
        if (engine::Selectable* widget = FirstWidget(child->gameObject(), named)) return widget;
    return nullptr;
}

// The widget under `root` (itself included) named `name`, active and enabled, or nullptr.
engine::Selectable* Widget(engine::GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    return FirstWidget(root, [name](const std::string& own) { return own == name; });
}

// The first widget under `root` whose name holds "Close".
engine::Selectable* AnyClose(engine::GameObject* root) {
    return FirstWidget(root, [](const std::string& own) { return own.find("Close") != std::string::npos; });
}

bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

}  // namespace

BotAnswers::Outcome BotAnswers::Answer(bool idle) {
    Outcome outcome = Host();
    if (outcome == Outcome::Clear) outcome = Windows();
    if (outcome == Outcome::Clear) outcome = Panels();
    if (outcome == Outcome::Clear && idle) outcome = Envelopes();
    // The count is raised after the checks above, so on the nth waiting call in a row they see n -
    // 1: Looked() first holds on call 121, and the Escape below goes on call 601. Moving from one
    // waiting screen straight to another does not restart the count; a Clear or a Pressed does.
    _waitingFrames = outcome == Outcome::Waiting ? _waitingFrames + 1 : 0;
    if (_waitingFrames > kStuckFrames) {
        engine::Input::InjectKey(engine::KeyCode::Escape);
        _waitingFrames = 0;
        ++_pressed;
        // Reported as a press so that the bot starts its cooldown and gives the key time to act.
        return Outcome::Pressed;
    }
    return outcome;
}

// Accepts null, which lets callers pass a widget lookup straight in. A widget whose aim reports a
// problem is not clicked, and only a click that succeeds is counted.
bool BotAnswers::Tap(engine::Selectable* widget) {
    if (!widget || !engine::UiAutomation::AimAt(widget).problem.empty()) return false;
    if (!engine::UiAutomation::Click(widget)) return false;
    ++_pressed;
    return true;
}

bool BotAnswers::Chance(double p) {
    if (p <= 0) return false;
    if (p >= 1) return true;
    return std::bernoulli_distribution(p)(_random);
}

bool BotAnswers::Start(Visit visit) {
    GamePanel* hud = GamePanel::instance.Get();
    engine::Selectable* button = nullptr;
    if (visit == Visit::CashOut) button = hud ? hud->withdrawalBtn : nullptr;
    else if (engine::GameObject* prize = engine::GameObject::Find("PrizeBtn")) button = prize->GetComponent<engine::Selectable>();
    if (!Tap(button)) return false;
    _visiting = true;
    return true;
}

// The host's screens lie over everything of the game's.
BotAnswers::Outcome BotAnswers::Host() {
    if (engine::GameObject* quit = engine::GameObject::Find("HostQuitConfirm"))
        return Tap(Widget(quit, "Stay")) ? Outcome::Pressed : Outcome::Waiting;
    if (engine::GameObject* video = engine::GameObject::Find("HostVideoOverlay")) {
        if (!_videoSeen) _videoSeen = true, _videoWatched = Chance(_model.watchVideo);
        if (_videoWatched) return Outcome::Waiting;  // it plays to its end
        return Tap(Widget(video, "Close")) ? Outcome::Pressed : Outcome::Waiting;
    }
    _videoSeen = false;
    if (engine::GameObject* card = engine::GameObject::Find("HostCardAdOverlay"))
        return Tap(Widget(card, "Close")) ? Outcome::Pressed : Outcome::Waiting;
    if (engine::GameObject* tasks = engine::GameObject::Find("HostTaskScreen"))
        return Looked() && Tap(Widget(tasks, "Close")) ? Outcome::Pressed : Outcome::Waiting;
    return Outcome::Clear;
}

BotAnswers::Outcome BotAnswers::Windows() {
    WindowManager* windows = WindowManager::Instance();
    if (!windows) return Outcome::Clear;
    const std::vector<BaseWindow*> shown = windows->ShownWindows();
    if (shown.empty()) return Outcome::Clear;
    // The last shown window is taken as the top one, and only its buttons are tried; those beneath
    // wait their turn.
    engine::GameObject* top = shown.back()->gameObject();
    // The order matters: a window that has both a resume and a close button is resumed. One with
    // none of these names stays Waiting until the Escape fallback.
    if (Looked())
        for (const char* name : {"ResumeButton", "ContinueButton", "CloseButton"})
            if (Tap(Widget(top, name))) return Outcome::Pressed;
    return Outcome::Waiting;
}

BotAnswers::Outcome BotAnswers::Panels() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return Outcome::Clear;
    bool open = false;
    if (engine::GameObject* offer = manager->getHbPanel; Shown(offer)) {
        open = true;
        engine::Selectable* close = Widget(offer, "HbCloserBtn");
        if (Shown(close ? close->gameObject() : nullptr)) {
            if (!_offer.seen) _offer = {true, Chance(_model.takeOffer)};
            if (Tap(_offer.take ? Widget(offer, "HbOpenBtn") : close)) return Outcome::Pressed;
        }
    } else {
        _offer.seen = false;
    }
    // The answers that play on first; any other panel by its close. Only the one on top takes
    // the tap, whichever is tried first.
    // Every shown object tagged "Panel" (the game's dim layers: result panels, dialogs, reward games).
    for (engine::GameObject* panel : engine::GameObject::FindGameObjectsWithTag("Panel")) {
        if (panel == manager->getHbPanel) continue;
        open = true;
        // A visit's one action: a spin of the wheel, a press of 提现.
        if (_visiting)
            for (const char* name : {"StartBtn", "TiXianBtn", "WithdrawalTiXianBtn"})
                if (Tap(Widget(panel, name))) {
                    _visiting = false;
                    return Outcome::Pressed;
                }
        for (const char* name : {"DefeatRestartBtn", "VictorContinueBtn", "LevelUpContinueBtn", "RestartCloseBtn",
                                 "ObtainCloseBtn"})
            if (Tap(Widget(panel, name))) return Outcome::Pressed;
        if (Looked() && Tap(AnyClose(panel))) return Outcome::Pressed;
    }
    if (const SettingPanel* settings = manager->settingPanel ? manager->settingPanel->GetComponent<SettingPanel>() : nullptr;
        settings && settings->IsShown()) {
        open = true;
        if (Looked() && Tap(Widget(manager->settingPanel, "SettingCloseBtn"))) return Outcome::Pressed;
    }
    if (!open) _visiting = false;  // the visit ended without its action (nothing to press)
    return open ? Outcome::Waiting : Outcome::Clear;
}

// A floating envelope does not stop play: each appearance is taken or left, by one draw.
BotAnswers::Outcome BotAnswers::Envelopes() {
    GamePanel* hud = GamePanel::instance.Get();
    if (!hud) return Outcome::Clear;
    const struct {
        engine::Button* button;
        Choice& choice;
        double take;
    } envelopes[] = {{hud->HongbaoBall, _bubble, _model.takeBubble},
                     {hud->HBCallBackBall, _compensation, _model.takeCompensation}};
    for (const auto& e : envelopes) {
        if (!e.button || !Shown(e.button->gameObject())) {
            e.choice.seen = false;
            continue;
        }
        if (!e.choice.seen) e.choice = {true, Chance(e.take)};
        if (e.choice.take && Tap(e.button)) {
            e.choice.take = false;
            return Outcome::Pressed;
        }
    }
    return Outcome::Clear;
}
