/*
 * Puts the reward mini-games on an already built HUD and wires each entry button to what it opens.
 * Sprites and templates are registered first, because the widgets built afterwards refer to them
 * by name. The ticker and the two buttons are then slotted in beneath the pop-up container, the
 * wheel goes inside that container, and the rain becomes a direct child of the HUD.
 * PutRainUnderPanels is a separate, later step: it corrects the rain's place among its siblings
 * once the rest of the HUD exists.
 */
#include "game/scenes/RewardGames.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rewards/ContinuousClickPanel.h"
#include "game/rewards/HbBtn.h"
#include "game/rewards/PrizeBanner.h"
#include "game/rewards/PrizePanel.h"
#include "game/rewards/RedItem.h"
#include "game/rewards/RedRainPanel.h"
#include "game/scenes/HudLayout.h"
#include "game/scenes/RewardSprites.h"
#include "game/scenes/RewardWheel.h"
#include "game/scenes/UiBuild.h"

using namespace UiBuild;

namespace {

constexpr Color kGold = Color::Hex(0xFFD66B);
constexpr Color kOutline = Color::Hex(0x3A1A0A);
constexpr Color kTicker = Color::Hex(0x26304D);
constexpr Color kBadge = Color::Hex(0xFF8A3D);

constexpr const char* kEnvelopeTemplate = "Prefabs/RedItem";

// Under the HUD's top band, left of the target: the entry buttons.
constexpr Vec2 kButtonSize{kHudEntrySide, kHudEntrySide};
// Both positions are measured from the HUD's top left corner with y growing upwards, hence the
// negative heights.
constexpr Vec2 kWheelButton{46, -kHudEntryTop};
constexpr Vec2 kRainButton{200, -kHudEntryTop};
// The ticker is the top band's last line, short of the pause button at the right.
constexpr float kTickerTop = 220;
constexpr float kTickerWidth = 880, kTickerHeight = 46;

// Hands back the text it was given, so a call can be wrapped round Caption in one expression. The
// y distance is negated because y grows upwards here.
engine::Text* Outlined(engine::Text* text, float width = 1) {
    text->effect = engine::Text::Effect::Outline;
    text->effectColor = kOutline;
    text->effectDistance = {width, -width};
    return text;
}

// A round entry button on the HUD with its caption below; returns the caption.
engine::Text* EntryButton(const std::string& name, Transform* hud, Vec2 at, const char* sprite, const std::string& caption,
                          engine::Button*& button) {
    RectTransform* rect = Box(name, hud, {0, 1}, at, kButtonSize);
    Picture(rect, sprite, Color::white(), true)->preserveAspect = true;
    // The button goes out through the reference parameter because the return value is taken by the
    // caption, which the rain entry needs later.
    button = rect->gameObject()->AddComponent<engine::Button>();
    return Outlined(Caption("Caption", rect->transform(), {0, -kHudCaptionDrop}, {180, 40}, caption, 26, kGold,
                            TextAnchor::MiddleCenter, true));
}

// The winner ticker: one line in view inside its masked frame, which says the lines are invented.
void BuildTicker(Transform* hud) {
    RectTransform* frame = Box("PrizeBanner", hud, {0, 1}, {36, -kTickerTop}, {kTickerWidth, kTickerHeight});
    Picture(frame, "panel_bg", kTicker, false);
    // The frame's left edge is at -440 from its centre, so the badge spans -434 to -302, six units
    // inside the edge.
    RectTransform* badge = Centred("Simulated", frame->transform(), {-kTickerWidth / 2 + 72, 0}, {132, 36});
    Picture(badge, "panel_bg", kBadge, false);
    Label(Stretch("Label", badge->transform()), "模拟播报", 22, Color::white(), TextAnchor::MiddleCenter, true);
    // 700 wide and centred at 80, the lines run from -270 to 430: they start 32 units after the
    // badge and stop 10 short of the frame's right edge.
    const Vec2 lineSize{kTickerWidth - 180, kTickerHeight};
    RectTransform* lines = Centred("Lines", frame->transform(), {80, 0}, lineSize);
    lines->gameObject()->AddComponent<engine::RectMask2D>();
    auto* banner = frame->gameObject()->AddComponent<PrizeBanner>();
    const auto line = [&](const char* name, float y) {
        return Caption(name, lines->transform(), {0, y}, lineSize, "", 28, Color::white(), TextAnchor::MiddleLeft,
                       false);
    };
    banner->contentText = line("ContentText", 0);
    // Waits one LINE_HEIGHT below the first line, where the mask on their parent cuts off whatever
    // lies outside the visible strip.
    banner->contentText_2 = line("ContentText_2", -PrizeBanner::LINE_HEIGHT);
}

// Factory for one falling envelope. It has no parent, since it is registered as a template and the
// rain panel knows it only by its resource name.
GameObject* BuildEnvelope() {
    RectTransform* rect = RectTransform::Create("RedItem", nullptr);
    rect->SetSizeDelta({130, 170});
    Picture(rect, RewardSprites::ENVELOPE, Color::white(), true)->preserveAspect = true;
    rect->gameObject()->AddComponent<engine::Button>();
    auto* item = rect->gameObject()->AddComponent<RedItem>();
    RectTransform* fx = Centred("Fx", rect->transform(), {0, 0}, {240, 240});
    Picture(fx, "spark", kGold, false);
    item->fx = fx->gameObject();
    // The spark is larger than the envelope and starts switched off, so a fresh envelope shows
    // only its own picture.
    item->fx->SetActive(false);
    return rect->gameObject();
}

// Returns the object rather than the text, as the rain panel's list holds objects to switch on and
// off. All of them share one spot, so each starts inactive.
GameObject* BigText(const std::string& name, Transform* panel, const std::string& text, int size) {
    engine::Text* label =
        Outlined(Caption(name, panel, {0, 120}, {1000, 360}, text, size, kGold, TextAnchor::MiddleCenter, true), 5);
    label->gameObject()->SetActive(false);
    return label->gameObject();
}

RedRainPanel* BuildRain(Transform* hud) {
    GameObject* panel = HiddenPanel("RedRainPanel", hud, {0, 0, 0, 0.6f});
    auto* rain = panel->AddComponent<RedRainPanel>();
    // A resource name, not an object: it must be the same key that BuildRewardGames registers
    // BuildEnvelope under.
    rain->obj = kEnvelopeTemplate;
    RectTransform* intro = Centred("StartImgs", panel->transform(), {0, 120}, {1000, 400});
    Outlined(Caption("Title", intro->transform(), {0, 60}, {1000, 160}, "红包雨来袭！", 110, kGold,
                     TextAnchor::MiddleCenter, true),
             4);
    Outlined(Caption("Hint", intro->transform(), {0, -80}, {1000, 80}, "点击飘落的红包", 48, Color::white(),
                     TextAnchor::MiddleCenter, true),
             2);
    rain->startImgs = intro->gameObject();
    rain->startImgs->SetActive(false);
    // The order in the list matters: indices 0 to 2 hold the digits 1 to 3, and index 3 holds the
    // start call.
    rain->numbers = {BigText("Number1", panel->transform(), "1", 300), BigText("Number2", panel->transform(), "2", 300),
                     BigText("Number3", panel->transform(), "3", 300), BigText("NumberGo", panel->transform(), "开抢！", 180)};
    return rain;
}

}  // namespace

void BuildRewardGames() {
    RewardSprites::Register();
    engine::Resources::Register(kEnvelopeTemplate, BuildEnvelope);
    RegisterPrizeTemplates();
    GameObject* hud = GameObject::Find("GamePanel");
    GameObject* popups = GameObject::Find("GamePanel/Panels");
    // Both objects must exist before this runs. Otherwise nothing is added to the scene, though
    // the sprites and templates above stay registered.
    if (!hud || !popups) {
        engine::LogError("reward games: the HUD canvas \"GamePanel\" with its \"Panels\" is not built; no wheel, rain or ticker");
        return;
    }
    Transform* h = hud->transform();
    // Our pieces of the HUD lie under its pop-up panels.
    const int popupsAt = popups->transform()->GetSiblingIndex();

    BuildTicker(h);
    engine::Button* wheelButton = nullptr;
    EntryButton("PrizeBtn", h, kWheelButton, RewardSprites::WHEEL, "幸运转盘", wheelButton);
    engine::Button* rainButton = nullptr;
    engine::Text* rainLabel = EntryButton("HbBtn", h, kRainButton, RewardSprites::ENVELOPE, HbBtn::READY_TEXT, rainButton);
    // Each move takes the pop-ups' old index and pushes the pop-ups up by one. With the pop-ups at
    // 5, the banner lands at 5, then PrizeBtn, then HbBtn, which leaves HbBtn 5, PrizeBtn 6,
    // banner 7 and pop-ups 8. The names must match those given when the objects were built, since
    // the result of Find is used unchecked.
    for (const char* name : {"PrizeBanner", "PrizeBtn", "HbBtn"})
        h->Find(name)->SetSiblingIndex(popupsAt);

    PrizePanel* wheel = BuildPrizePanel(popups->transform());
    // The handler keeps a plain pointer, so the panel has to live as long as the button can be
    // clicked.
    wheelButton->onClick.Subscribe([wheel] { wheel->SetActive(true); });

    RedRainPanel* rain = BuildRain(h);
    auto* entry = rainButton->gameObject()->AddComponent<HbBtn>();
    entry->redRainPanel = rain;
    // The button's own caption doubles as the text HbBtn works with; it was created showing
    // READY_TEXT.
    entry->GameCountTimeText = rainLabel;

    GameObject::Create("ContinuousClickPanel")->AddComponent<ContinuousClickPanel>();
}

void PutRainUnderPanels() {
    GameObject* hud = GameObject::Find("GamePanel");
    Transform* rain = hud ? hud->transform()->Find("RedRainPanel") : nullptr;
    Transform* popups = hud ? hud->transform()->Find("Panels") : nullptr;
    if (!rain || !popups) return;
    rain->SetAsLastSibling();  // out of the way, so that the pop-ups' place stays put
    // The index is read only after the rain has moved to the end. With the rain at 3 and the
    // pop-ups at 7, the pop-ups drop to 6, the rain takes 6 and the pop-ups return to 7. Using the
    // 7 read beforehand would put the rain above them. Calling this again gives the same order.
    rain->SetSiblingIndex(popups->GetSiblingIndex());
}
