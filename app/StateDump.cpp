/*
 * Builds one JSON snapshot of the running game by asking its live objects in turn, and writes it
 * to a file on request. BuildStateDump sets the same top-level keys on each call: an absent owner
 * gives null or an empty array, so a reader need not test whether a key exists. A scene must be
 * active before the call, since its pointer is used directly.
 */
#include "app/StateDump.h"

#include <fstream>

#include "app/BallDump.h"
#include "app/CashoutDump.h"
#include "app/DumpFields.h"
#include "app/HudDump.h"
#include "app/RewardGamesDump.h"
#include "app/SceneLoadLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/host/BrevantUtility.h"
#include "game/play/GameDate.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/ItemSpawner.h"
#include "game/play/ResultPanels.h"
#include "game/shell/WindowManager.h"

using engine::Json;

namespace {

// Walks depth first, so a panel is listed before the panels nested in it. An inactive object ends
// the walk for its whole branch.
void AddPanels(engine::Transform* t, Json& names) {
    engine::GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    if (go->CompareTag("Panel")) names.Push(go->name());
    for (engine::Transform* child : t->children()) AddPanels(child, names);
}

Json Prefs() {
    Json prefs = Json::Object();
    for (auto& [key, value] : engine::Prefs::All()) {
        // The value is a variant: int and float are tried first, and what remains must be a
        // string, because std::get throws on another alternative. A new stored type needs its own
        // branch here.
        if (auto* i = std::get_if<int>(&value)) prefs.Set(key, *i);
        else if (auto* f = std::get_if<float>(&value)) prefs.Set(key, *f);
        else prefs.Set(key, std::get<std::string>(value));
    }
    return prefs;
}

// The result panel in front and the ones waiting behind it, in the order they will open.
Json ResultPanelsJson() {
    const ResultPanels* line = ResultPanels::instance.Get();
    // Without a ResultPanels instance the whole entry is null; with one, shown may still be null
    // while waiting is an array, empty when nothing waits.
    if (!line) return Json();
    Json entry = Json::Object();
    const std::optional<ResultPanels::Kind> shown = line->Shown();
    entry.Set("shown", shown ? Json(ResultPanels::Name(*shown)) : Json());
    Json waiting = Json::Array();
    for (ResultPanels::Kind kind : line->Waiting()) waiting.Push(ResultPanels::Name(kind));
    entry.Set("waiting", waiting);
    return entry;
}

Json HostRequests() {
    Json requests = Json::Array();
    for (const auto& r : BrevantUtility::RequestLog()) {
        Json entry = Json::Object();
        entry.Set("t", r.t);
        entry.Set("method", r.method);
        // Null marks a request made without an argument, apart from one that carried a value.
        entry.Set("arg", r.arg ? Json(*r.arg) : Json());
        requests.Push(entry);
    }
    return requests;
}

}  // namespace

Json BuildStateDump() {
    Json dump = Json::Object();
    dump.Set("time", engine::Time::timeAsDouble());
    dump.Set("scene", engine::SceneManager::GetActiveScene()->name());
    Json loaded = Json::Array();
    for (int scene : SceneLoadLog::Scenes()) loaded.Push(scene);
    dump.Set("scenesLoaded", loaded);
    Json windows = Json::Array();
    // Without a manager windows stays an empty array, not null.
    if (WindowManager* manager = WindowManager::Instance())
        for (BaseWindow* window : manager->ShownWindows()) windows.Push(window->gameObject()->name());
    dump.Set("windows", windows);

    // The fields read from this record are null without it, so a score of 0 means a real 0.
    GameDate* date = GameDate::instance.Get();
    dump.Set("score", date ? Json(date->score) : Json());
    dump.Set("highestScore", date ? Json(date->highestScore) : Json());
    dump.Set("level", date ? Json(date->level) : Json());
    // Merges fill the HUD's level bar (and its stored key); the record keeps the value it loaded.
    GamePanel* hud = GamePanel::instance.Get();
    // The bar needs both the HUD and its image; failing either, the record's value is used, and
    // null if there is no record.
    if (hud && hud->levelProcess) dump.Set("levelProcess", hud->levelProcess->fillAmount());
    else dump.Set("levelProcess", date ? Json(date->levelProcess) : Json());
    dump.Set("colorBallCount", date ? Json(date->colorBallCount) : Json());
    dump.Set("t10BallCount", date ? Json(date->t10BallCount) : Json());

    GameManager* gm = GameManager::Instance();
    ItemSpawner* spawner = ItemSpawner::Instance();
    dump.Set("targetCriteria", gm ? Json(static_cast<int64_t>(gm->TargetCriteria())) : Json());
    dump.Set("addlevel", gm ? Json(gm->addlevel) : Json());
    // The spawner is passed on even when it is null, so these helpers have to accept that.
    dump.Set("heldBall", HeldBallJson(spawner));
    dump.Set("balls", FieldBallsJson(spawner));
    dump.Set("lockBall", LockBallJson(spawner));
    dump.Set("overLine", OverLineJson());
    // isRelease comes from the spawner and the other gates from the manager, so the object is
    // written only when both exist.
    if (gm && spawner) {
        Json gates = Json::Object();
        gates.Set("canPressed", gm->canPressed);
        gates.Set("canProP", gm->canProP);
        gates.Set("lineCanShow", gm->lineCanShow);
        gates.Set("isRelease", spawner->isRelease);
        gates.Set("IsWin", gm->IsWin);
        dump.Set("gates", gates);
    } else {
        dump.Set("gates", Json());
    }

    Json panels = Json::Array();
    // Objects of the persistent scene are not among the active scene's roots; without the second
    // walk their panels would be left out.
    for (engine::Scene* scene : {engine::SceneManager::GetActiveScene(), engine::SceneManager::PersistentScene()})
        for (engine::GameObject* root : scene->GetRootGameObjects()) AddPanels(root->transform(), panels);
    dump.Set("panels", panels);
    dump.Set("resultPanels", ResultPanelsJson());

    // The text counts only while its window is active in the hierarchy; a hidden toast gives null
    // even if tipText still holds words.
    const bool toastShown = gm && gm->tipWindow && gm->tipWindow->activeInHierarchy() && gm->tipText;
    dump.Set("toast", toastShown ? Json(gm->tipText->text) : Json());
    dump.Set("moneyTxt", hud ? DumpFields::TextOf(hud->moneyTxt) : Json());
    dump.Set("rewardGames", RewardGamesJson());
    dump.Set("hud", HudJson());
    dump.Set("cashout", CashoutJson());
    dump.Set("prefs", Prefs());
    dump.Set("hostRequests", HostRequests());
    return dump;
}

bool WriteStateDump(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // A failed open skips building the state and ends in the same error branch as a failed write.
    if (out) out << BuildStateDump().Dump() << "\n";
    if (!out) {
        engine::LogError("dump ", path, ": cannot write the file");
        return false;
    }
    return true;
}
