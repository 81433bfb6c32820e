/*
 * Turns the reward mini-games' live state into JSON. RewardGamesJson() finds each game's
 * component, by scene path or by instance, and hands the pointer to one helper per game. The
 * helpers accept a null pointer and return null for it, so the four top-level keys are present in
 * any scene. Below that level some keys depend on which parts exist.
 */
#include "app/RewardGamesDump.h"

#include "app/DumpFields.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rewards/ContinuousClickPanel.h"
#include "game/rewards/HbBtn.h"
#include "game/rewards/PrizeBanner.h"
#include "game/rewards/PrizePanel.h"
#include "game/rewards/Prize_HbProgress.h"
#include "game/rewards/Prize_PhoneProgress.h"
#include "game/rewards/RedItem.h"
#include "game/rewards/RedRainPanel.h"

using DumpFields::Shown;
using DumpFields::TextOf;
using engine::Json;

namespace {

Json Wheel(const PrizePanel* wheel) {
    if (!wheel) return {};
    Json out = Json::Object();
    out.Set("open", Shown(wheel));
    out.Set("title", TextOf(wheel->titleText));
    out.Set("clickCount", wheel->clickCount);
    out.Set("spinning", wheel->m_isStart);
    // The dump's key names differ from the fields here: "grade" reads random and "litSlot" reads
    // index.
    out.Set("grade", wheel->random);
    out.Set("litSlot", wheel->index);
    out.Set("spinButton", wheel->btn && wheel->btn->sprite ? Json(wheel->btn->sprite->name) : Json());
    // The cash and phone keys are left out, not set to null, when their progress part is missing.
    if (const Prize_HbProgress* cash = wheel->prize_HbProgress) {
        out.Set("money", cash->money);
        out.Set("cashText", TextOf(cash->text_Progress));
    }
    if (const Prize_PhoneProgress* phone = wheel->prize_PhoneProgress) {
        out.Set("phone", phone->phone);
        out.Set("phoneText", TextOf(phone->text_Progress));
    }
    return out;
}

Json Rain(const HbBtn* button) {
    if (!button) return {};
    Json out = Json::Object();
    out.Set("label", TextOf(button->GameCountTimeText));
    out.Set("ready", button->isStart);
    out.Set("coolingDown", button->isStartTime);
    out.Set("GameTime", button->GameTime);
    out.Set("clickCount", button->clickCount);
    const RedRainPanel* rain = button->redRainPanel;
    // Without a rain panel the object ends here, holding just the button's own keys.
    if (!rain) return out;
    out.Set("shown", Shown(rain));
    // Reads the intro object's own active flag, not its parents', so it can be true while "shown"
    // is false.
    out.Set("intro", rain->startImgs && rain->startImgs->activeSelf());
    // Stays null when no number is active; if several are, the last one in the list gives the
    // name.
    Json countdown;
    for (const engine::GameObject* number : rain->numbers)
        if (number && number->activeSelf()) countdown = Json(number->name());
    out.Set("countdown", countdown);
    out.Set("raining", rain->isStart);
    out.Set("envelopes", static_cast<int>(rain->GetComponentsInChildren<RedItem>(true).size()));
    return out;
}

Json Ticker(const PrizeBanner* banner) {
    if (!banner) return {};
    Json lines = Json::Array();
    // Gives two entries in a fixed order even when a line is missing; that one has null text and y
    // 0.
    for (const engine::Text* line : {banner->contentText, banner->contentText_2}) {
        Json entry = Json::Object();
        entry.Set("text", TextOf(line));
        entry.Set("y", line ? line->transform()->localPosition().y : 0.f);
        lines.Push(entry);
    }
    return lines;
}

// The tap race's heat; "caught" lists the caught tap positions in order.
Json TapRace(const ContinuousClickPanel* race) {
    if (!race) return {};
    Json out = Json::Object();
    out.Set("index", race->index);
    out.Set("clictNumber", race->clictNumber);
    out.Set("sussCount", race->sussCount);
    out.Set("targetCount", race->targetCount);
    out.Set("progress", race->progress);
    out.Set("currentCount", race->currentCount);
    // Counts every recorded tap, zeros included, while "caught" below skips the zeros: a list of
    // 3, 0, 5 gives taps 3 and caught [3, 5].
    out.Set("taps", static_cast<int>(race->list.size()));
    Json caught = Json::Array();
    for (int32_t entry : race->list)
        if (entry != 0) caught.Push(entry);
    out.Set("caught", caught);
    return out;
}

}  // namespace

Json RewardGamesJson() {
    Json out = Json::Object();
    const engine::GameObject* hud = engine::GameObject::Find("GamePanel");
    // The wheel and the ticker are searched for under GamePanel, so both are null when that object
    // is not found. A path that finds an object without the expected component must also give a
    // null pointer for the helper.
    const engine::Transform* wheel = hud ? hud->transform()->Find("Panels/PrizePanel") : nullptr;
    const engine::Transform* ticker = hud ? hud->transform()->Find("PrizeBanner") : nullptr;
    out.Set("wheel", Wheel(wheel ? wheel->gameObject()->GetComponent<PrizePanel>() : nullptr));
    out.Set("rain", Rain(HbBtn::instance.Get()));
    out.Set("ticker", Ticker(ticker ? ticker->gameObject()->GetComponent<PrizeBanner>() : nullptr));
    // The tap race is looked up on its own, so it can be reported in a scene without GamePanel.
    const engine::GameObject* race = engine::GameObject::Find("ContinuousClickPanel");
    out.Set("tapRace", TapRace(race ? race->GetComponent<ContinuousClickPanel>() : nullptr));
    return out;
}
