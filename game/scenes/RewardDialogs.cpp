/*
 * Builds three hidden dialogs, each a card on a dimmed panel with its controller component on the
 * panel object. Pointers to the finished parts leave by two routes: the offer and credited panels
 * go back to the caller in RewardDialogs, while the cash-out panel and its two live texts are
 * written into GamePanel. Each dialog names one close button, which the back key and a tap on the
 * dim also press, so there is a single way out to maintain.
 */
#include "game/scenes/RewardDialogs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/balls/BallSprites.h"
#include "game/foundation/AppSettings.h"
#include "game/foundation/UnitBeside.h"
#include "game/play/GamePanel.h"
#include "game/play/WithdrawalPanel_Fake.h"
#include "game/rewards/FontGradient.h"
#include "game/rewards/GetHbPanel.h"
#include "game/rewards/ObtainTipsPanel.h"
#include "game/scenes/CashoutSprites.h"
#include "game/scenes/HudWidgets.h"

using namespace HudWidgets;

namespace {

constexpr Color kNotice = Color::Hex(0xFFE1D6);
constexpr Color kLink = Color::Hex(0x2F6FD6);

// A text button with no visible body: the clear image takes taps over the whole given size, so the
// target is larger than the 28-point text.
engine::Button* TextLink(const std::string& name, Transform* parent, Vec2 position, Vec2 size, const std::string& text) {
    RectTransform* rect = Box(name, parent, kCentre, position, size);
    rect->gameObject()->AddComponent<engine::Image>()->color = Color::clear();
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    Label(Stretch("Label", rect->transform()), text, 28, kLink);
    return button;
}

GameObject* BuildOffer(Transform* container) {
    GameObject* panel = nullptr;
    // PanelCard fills in the panel pointer, so it has to run before the component is added.
    Transform* card = PanelCard(panel, "GetHbPanel", container, 900);
    auto* offer = panel->AddComponent<GetHbPanel>();
    Title(card, 340, "恭喜获得现金红包");
    RectTransform* envelope = Box("Envelope", card, kCentre, {0, 40}, {420, 420});
    Icon(envelope, BallSprites::HB_ENVELOPE);
    // Shares the envelope's centre and is made after it, so the button draws on top of the
    // picture.
    offer->openBtn = TextButton("HbOpenBtn", card, {0, 40}, {190, 190}, "开", Color::Hex(0xF2B53A), 96);
    TextBox("Hint", card, kCentre, {0, -260}, {780, 60}, "观看视频领取红包，直接存入余额", 36, kInk, TextAnchor::MiddleCenter);
    // The 900 repeats the card height given to PanelCard; if they differ, the cross leaves its
    // corner.
    offer->closerBtn = CloseCross("HbCloserBtn", card, 900);
    ClosesBy(panel, offer->closerBtn);
    return panel;
}

void BuildCredited(Transform* container, RewardDialogs& built) {
    // Writes the panel straight into the result struct, and the three texts below follow the same
    // way.
    Transform* card = PanelCard(built.tipPanel, "ObtainTipsPanel", container, 900);
    auto* credited = built.tipPanel->AddComponent<ObtainTipsPanel>();
    Title(card, 350, "恭喜获得");
    // The amount and its unit, side by side and centred together at any amount.
    RectTransform* row = Box("ObtainRow", card, kCentre, {0, 210}, {860, 150});
    auto* beside = row->gameObject()->AddComponent<UnitBeside>();
    // Right-aligned, with the unit left-aligned, so the two meet whatever the number's length.
    // UnitBeside needs both pointers to place them as a pair.
    built.obtainText = TextBox("ObtainText", row->transform(), kCentre, {0, 10}, {520, 150}, "0", 120, kRed,
                               TextAnchor::MiddleRight, true);
    // A long amount spills past the 520-unit box in one line instead of breaking in two.
    built.obtainText->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    auto* gradient = built.obtainText->gameObject()->AddComponent<FontGradient>();
    gradient->topColor = Color::Hex(0xFF6A3D);
    gradient->bottomColor = Color::Hex(0xC8102E);
    beside->amount = built.obtainText;
    beside->unit = TextBox("Unit", row->transform(), kCentre, {0, -10}, {120, 100}, "元", 56, kRed,
                           TextAnchor::MiddleLeft, true);
    built.currentText = TextBox("CurrentText", card, kCentre, {0, 90}, {780, 60}, "当前金额:0元", 40, kInk,
                                TextAnchor::MiddleCenter);
    built.obTtargetText = TextBox("ObTtargetText", card, kCentre, {0, 25}, {780, 60}, "再领取100.00可提现", 40,
                                  kButton, TextAnchor::MiddleCenter, true);
    // The lowest item on the card: its bottom edge is at -160 while the card ends at -450, which
    // leaves 290 units free below it.
    engine::Button* close = TextButton("ObtainCloseBtn", card, {0, -100}, {460, 120}, "开心收下", kButton, kButtonFont);
    // The raw pointer is captured on purpose of lifetime: the component sits on the panel that
    // also holds this button.
    close->onClick.Subscribe([credited] { credited->CloseBtnClick(); });
    // The back key and the dim press the same button, so they also go through CloseBtnClick rather
    // than just hiding the panel.
    ClosesBy(built.tipPanel, close);
}

void BuildFakeCashOut(Transform* container, GamePanel* hud) {
    GameObject* panel = nullptr;
    Transform* card = PanelCard(panel, "WithdrawalPanel_Fake", container, 1500);
    auto* fake = panel->AddComponent<WithdrawalPanel_Fake>();
    // GamePanel keeps the controller itself, and further down also gets the balance and user ID
    // texts, so it can fill them.
    hud->WithdrawalPanel_Fake = fake;
    Title(card, 650, "提现");
    fake->closeBtn = CloseCross("FakeCloseBtn", card, 1500);
    ClosesBy(panel, fake->closeBtn);

    // What this panel is, where it cannot be missed.
    RectTransform* notice = Box("DisplayOnlyNotice", card, kCentre, {0, 545}, {780, 76});
    Picture(notice, "panel_bg", kNotice, false);
    Label(Stretch("Label", notice->transform()), "仅供展示，不会发起提现", 40, kRed, TextAnchor::MiddleCenter, true);

    TextBox("BalanceLabel", card, kCentre, {0, 440}, {780, 50}, "我的余额(元)", 36, kQuiet, TextAnchor::MiddleCenter);
    hud->w_MoneyTxt = TextBox("W_MoneyTxt", card, kCentre, {0, 360}, {780, 110}, "0.00", 96, kRed,
                              TextAnchor::MiddleCenter, true);
    hud->w_UserId = TextBox("W_UserId", card, kCentre, {0, 280}, {780, 50}, "ID:", 32, kQuiet, TextAnchor::MiddleCenter);

    // Both sprites are set before the loop, which reads sp[0] for every amount button's first
    // look.
    fake->sp[0] = engine::Sprites::Get(CashoutSprites::AMOUNT);
    fake->sp[1] = engine::Sprites::Get(CashoutSprites::AMOUNT_ON);
    const char* amounts[] = {"0.3元", "20元", "50元", "100元"};
    for (int i = 0; i < 4; ++i) {
        // Lays the four amounts out in two columns and two rows, filled left to right: i = 2 gives
        // x = -190, y = -20, the lower left. Buttons of 340 × 130 leave gaps of 40 across and 30
        // down.
        const Vec2 at{i % 2 == 0 ? -190.f : 190.f, i < 2 ? 140.f : -20.f};
        RectTransform* rect = Box("MoneyBtn" + std::to_string(i), card, kCentre, at, {340, 130});
        auto* image = rect->gameObject()->AddComponent<engine::Image>();
        image->sprite = fake->sp[0];
        image->type = engine::Image::Type::Sliced;
        // Added in loop order, so an index in moneysBtns matches the same index in amounts.
        fake->moneysBtns.push_back(rect->gameObject()->AddComponent<engine::Button>());
        Label(Stretch("Label", rect->transform()), amounts[i], 48, kInk, TextAnchor::MiddleCenter, true);
        RectTransform* mark = Box("Mark", rect->transform(), kTopRight, {-10, -10}, {44, 44});
        Picture(mark, "circle", kButton, false);
        Icon(Stretch("Check", mark->transform()), "checkmark");
        // Every mark starts hidden, so no amount looks chosen when the panel is built.
        mark->gameObject()->SetActive(false);
    }

    // The consent row fills the card's width: the toggle spans -420 to -270, its text -270 to -50,
    // and the links run from 47.5 to 422.5, just inside the card's edge at 430. Longer wording
    // needs new positions.
    fake->toggle = MakeToggle("ConsentToggle", card, {-345, -170});
    TextBox("Consent", card, kCentre, {-160, -170}, {220, 60}, "我已阅读并同意", 30, kInk, TextAnchor::MiddleLeft);
    // The indices run against the layout: the left link is docBtns[1], the user agreement, and the
    // right one is docBtns[0], the privacy policy.
    fake->docBtns[1] = TextLink("UserAgreementLink", card, {140, -170}, {185, 60}, "《用户协议》");
    fake->docBtns[0] = TextLink("PrivacyPolicyLink", card, {330, -170}, {185, 60}, "《隐私政策》");
    // Both addresses are read from the settings once, at build time.
    fake->userAgreementUrl = AppSettings::Current().userAgreementUrl;
    fake->privacyPolicyUrl = AppSettings::Current().privacyPolicyUrl;

    fake->tiXianBtn = TextButton("TiXianBtn", card, {0, -320}, {560, 130}, "立即提现", kRed, kButtonFont);
    fake->recordBtn = TextButton("RecordBtn", card, {0, -470}, {360, 100}, "提现记录", kQuiet, 38);
    TextBox("Rules", card, kCentre, {0, -600}, {780, 90},
            "这是展示页面：不会向任何人发起提现，也不会记录提现。", 28, kQuiet, TextAnchor::MiddleCenter);
}

}  // namespace

// Expects a valid hud, since the cash-out panel is stored in it. The returned struct holds plain
// pointers to objects in the scene and does not own them.
RewardDialogs BuildRewardDialogs(Transform* container, GamePanel* hud) {
    RewardDialogs built;
    built.getHbPanel = BuildOffer(container);
    BuildCredited(container, built);
    BuildFakeCashOut(container, hud);
    return built;
}
