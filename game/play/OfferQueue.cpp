/*
 * Opens reward panels one by one in the order they were asked for. Add opens a panel at once if it
 * can; otherwise LateUpdate tries the head of the line each frame. Since the head alone is tested,
 * an offer waiting for calm also holds back the panels behind it.
 */
#include "game/play/OfferQueue.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/ApplicationFocus.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/GamePause.h"
#include "game/play/ResultPanels.h"

void OfferQueue::Add(Kind kind, std::function<void()> open) {
    OfferQueue* queue = Instance();
    if (!queue) return open();
    Entry entry{kind, std::move(open)};
    // Without the empty-line test a newcomer could overtake the panels already waiting.
    if (queue->_line.empty() && queue->MayOpen(entry)) return entry.open();
    queue->_line.push_back(std::move(entry));
}

bool OfferQueue::IsWaiting(Kind kind) const {
    return std::any_of(_line.begin(), _line.end(), [kind](const Entry& e) { return e.kind == kind; });
}

bool OfferQueue::IsFree() const {
    if (GamePause::Paused() || !engine::ApplicationFocus::isFocused()) return false;
    if (const GamePanel* hud = GamePanel::instance.Get(); hud && hud->AnyPanelShown()) return false;
    const ResultPanels* panels = ResultPanels::instance.Get();
    // Busy also counts result panels that only wait, so those go ahead of this line.
    return !panels || !panels->Busy();
}

bool OfferQueue::RewardDialogShown() {
    const GameManager* manager = GameManager::Instance();
    if (!manager) return false;
    for (const engine::GameObject* dialog : {manager->getHbPanel, manager->tipPanel})
        if (dialog && dialog->activeSelf()) return true;
    return false;
}

bool OfferQueue::MayOpen(const Entry& entry) const {
    if (!IsFree()) return false;
    const GameManager* manager = GameManager::Instance();
    return entry.kind != Kind::Offer || !manager || manager->IsCalm();
}

void OfferQueue::LateUpdate() {
    if (_line.empty() || !MayOpen(_line.front())) return;
    // The entry is moved out and popped before it runs, because its function may call Add and
    // change the line.
    Entry next = std::move(_line.front());
    _line.pop_front();
    next.open();
}
