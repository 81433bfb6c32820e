/*
 * Gathers the state of the cash-out screens into one JSON object with four independent parts.
 * Three parts read a panel or button through its static instance, and the fourth finds the host's
 * screen by its object name. Each part comes back null when its object does not exist, which a
 * reader can tell from a panel that exists but is closed, since that one still reports its fields.
 * Texts and visibility go through the DumpFields helpers, so widget pointers are handed over
 * without a check here.
 */
#include "app/CashoutDump.h"

#include "app/DumpFields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rewards/SuperHB.h"
#include "game/rewards/SuperPanel.h"
#include "game/rewards/UserItem.h"
#include "game/rewards/WithdrawalPanel.h"

using DumpFields::Shown;
using DumpFields::TextOf;
using engine::Json;

namespace {

Json Withdrawal() {
    const WithdrawalPanel* panel = WithdrawalPanel::instance.Get();
    if (!panel) return Json();
    Json out = Json::Object();
    out.Set("open", panel->isOpen());
    out.Set("isReceive", panel->isReceive);
    out.Set("singInCount", panel->singInCount);
    out.Set("isSignIn", panel->isSignIn);
    out.Set("moneyIndex", panel->moneyIndex);
    out.Set("tipText", TextOf(panel->tipText));
    out.Set("contentText", TextOf(panel->contentText));
    out.Set("angleText", TextOf(panel->angleText));
    out.Set("item_Time", TextOf(panel->item_Time));
    out.Set("taskBg", Shown(panel->taskBg));
    out.Set("tixianBg", Shown(panel->tixianBg));
    out.Set("tixianUI", Shown(panel->tixianUI));
    out.Set("singInBtn", Shown(panel->singInBtn));
    return out;
}

Json Super() {
    const SuperPanel* panel = SuperPanel::instance.Get();
    if (!panel) return Json();
    Json out = Json::Object();
    out.Set("open", panel->isOpen());
    out.Set("taskIndex", panel->taskIndex);
    out.Set("isTask", panel->isTask);
    out.Set("isReceive", panel->isReceive);
    out.Set("today", panel->today);
    out.Set("taskText", TextOf(panel->taskText));
    // Null means there is no image to read, which keeps it apart from a bar that is really at 0.
    out.Set("fill", panel->taskImg ? Json(panel->taskImg->fillAmount()) : Json());
    // The sprite is tested for null before the comparison; otherwise an unset badge would count as
    // ready whenever sp[1] was unset too.
    out.Set("badgeReady", panel->tip && panel->tip->sprite && panel->tip->sprite == panel->sp[1]);
    out.Set("receiveInteractable", panel->receiveBtn && panel->receiveBtn->interactable);
    Json chain = Json::Array();
    for (const TaskItem& task : panel->taskItems.totalTask) {
        Json entry = Json::Object();
        entry.Set("taskName", task.taskName);
        entry.Set("needCount", task.needCount);
        entry.Set("targetCount", task.targetCount);
        entry.Set("isComplete", task.isComplete);
        chain.Push(entry);
    }
    out.Set("tasks", chain);
    Json records = Json::Array();
    for (const UserItem* row : panel->userItems) {
        // Empty slots are dropped, so an index in `records` need not match one in `userItems`:
        // with slots A, null, B the entry for B is at index 1.
        if (!row) continue;
        Json entry = Json::Object();
        entry.Set("name", TextOf(row->nameTxt));
        entry.Set("money", TextOf(row->moneyTxt));
        entry.Set("date", TextOf(row->timeTxt));
        entry.Set("best", Shown(row->best));
        records.Push(entry);
    }
    out.Set("records", records);
    return out;
}

Json Button() {
    const SuperHB* button = SuperHB::instance.Get();
    if (!button) return Json();
    Json out = Json::Object();
    out.Set("today", button->today);
    out.Set("days", button->days);
    out.Set("adClikCount", button->adClikCount);
    out.Set("matchCount", button->matchCount);
    out.Set("taskAIsCom", button->taskAIsCom);
    out.Set("taskBIsCom", button->taskBIsCom);
    out.Set("taskCIsCom", button->taskCIsCom);
    out.Set("taskText", button->TaskText());
    return out;
}

// The host's own screen, as the player sees it: its rows, its note and whether it offers receiving.
Json HostTaskScreen() {
    // Found by name on each call, so renaming the object or one of the child paths below turns its
    // output into null, a missing row or false without an error.
    engine::GameObject* screen = engine::GameObject::Find("HostTaskScreen");
    if (!screen) return Json();
    Json out = Json::Object();
    Json rows = Json::Array();
    // A row that is not found adds nothing, so the array can be shorter than three and later rows
    // move up: without Task1, the text of Task2 is at index 1.
    for (const char* row : {"Card/Task0", "Card/Task1", "Card/Task2"})
        if (engine::Transform* t = screen->transform()->Find(row)) rows.Push(TextOf(t->gameObject()->GetComponent<engine::Text>()));
    out.Set("rows", rows);
    engine::Transform* note = screen->transform()->Find("Card/Note");
    out.Set("note", note ? TextOf(note->gameObject()->GetComponent<engine::Text>()) : Json());
    engine::Transform* receive = screen->transform()->Find("Receive");
    // Looks at the button's own active flag and not at its parents'; a button that does not exist
    // gives false rather than null.
    out.Set("receive", receive && receive->gameObject()->activeSelf());
    return out;
}

}  // namespace

Json CashoutJson() {
    Json out = Json::Object();
    out.Set("withdrawal", Withdrawal());
    out.Set("superPanel", Super());
    out.Set("superHB", Button());
    out.Set("hostTaskScreen", HostTaskScreen());
    return out;
}
