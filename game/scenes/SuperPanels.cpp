/*
 * Lays out the super red-envelope panel and the HUD entry button, and hands the live parts to the
 * components that run them. BuildSuperPanel creates the root first, then fills the SuperPanel's
 * fields (task chain, texts, progress bar, button, badge, record rows) as it makes each widget.
 * The rules panel comes last, under the same root, and is opened by a button made earlier on the
 * card. Apart from the small open and close handlers, nothing here reacts to the player.
 */
#include "game/scenes/SuperPanels.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/rewards/SuperHB.h"
#include "game/rewards/SuperHBPanel.h"
#include "game/rewards/SuperPanel.h"
#include "game/rewards/UserItem.h"
#include "game/scenes/CashoutSprites.h"
#include "game/scenes/CashoutWidgets.h"

using namespace CashoutWidgets;

namespace {

// Eight rows of 96 make 768 units of content in a frame 480 high, which leaves 288 to scroll.
constexpr int kRecordRows = 8;
constexpr float kRowHeight = 96;
constexpr Vec2 kListFrame{880, 480};

// The panel's own chain, three steps of their own kind: balls dropped, days played, videos
// watched. None of them counts merges: the host's task screen counts those toward its own target.
TotalTask SceneChain() {
    // The targets 50, 2 and 5 are written out again in the text of RulesPanel, so a change here
    // needs the same change there.
    return {{{false, "投放50个球", 50, 0}, {false, "登录2天", 2, 0}, {false, "观看5次视频", 5, 0}}};
}

// Builds one row and returns its UserItem with name, amount and time still empty; only the unit
// and the badge have fixed texts.
UserItem* RecordRow(Transform* rows, int index) {
    RectTransform* rect = RectTransform::Create("UserItem" + std::to_string(index), rows);
    // Anchored along the top edge of `rows` with a top pivot: the width follows the parent, and
    // the offset is simply the index times the row height, so row 2 starts 192 below the top.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, kRowHeight});
    rect->SetAnchoredPosition({0, -kRowHeight * static_cast<float>(index)});
    Picture(rect, "square", index % 2 ? Color::Hex(0xFFF6EC) : Color::Hex(0xFBE9DA), false);
    auto* row = rect->gameObject()->AddComponent<UserItem>();
    Transform* r = rect->transform();
    row->nameTxt = Caption("NameTxt", r, {-300, 0}, {240, 80}, "", 38, kInk, TextAnchor::MiddleLeft, true);
    row->moneyTxt = Caption("MoneyTxt", r, {-20, 0}, {220, 80}, "", 40, kRed, TextAnchor::MiddleRight, true);
    Caption("Unit", r, {110, 0}, {40, 80}, "元", 32, kInk, TextAnchor::MiddleLeft);
    RectTransform* best = Centred("Best", r, {190, 0}, {90, 48});
    Picture(best, "panel_bg", kGold, false);
    Label(Stretch("Label", best->transform()), "大额", 26, kDeepRed, TextAnchor::MiddleCenter, true);
    // The whole badge object is handed over, so picture and label can be shown or hidden together.
    row->best = best->gameObject();
    row->timeTxt = Caption("TimeTxt", r, {320, 0}, {200, 80}, "", 30, kQuiet, TextAnchor::MiddleRight);
    return row;
}

// The invented records, in a frame the player can scroll, under a header that says so.
void RecordsList(Transform* card, SuperPanel* panel) {
    Caption("RecordsTitle", card, {0, -110}, {800, 70}, "提现记录", 44, kDeepRed, TextAnchor::MiddleCenter, true);
    RectTransform* header = Centred("SimulatedHeader", card, {0, -175}, {720, 56});
    Picture(header, "panel_bg", Color::Hex(0x6B6B6B), false);
    Label(Stretch("Label", header->transform()), "以下为模拟记录，非真实用户", 30, Color::white(),
          TextAnchor::MiddleCenter, true);

    // Centred at -460 and 480 high, the frame reaches from -220 down to -700, just clear of the
    // header above, whose lower edge is at -203.
    RectTransform* frame = Centred("Records", card, {0, -460}, kListFrame);
    // The frame's backdrop is the one picture in the list that catches the pointer. Rows, badges
    // and labels let it through, so a drag begun anywhere on the list lands on the object that
    // holds the ScrollRect.
    Picture(frame, "square", Color::Hex(0xFFF6EC), true);
    frame->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = frame->gameObject()->AddComponent<engine::ScrollRect>();
    RectTransform* rows = RectTransform::Create("Rows", frame->transform());
    rows->SetAnchors({0, 1}, {1, 1});
    rows->SetPivot({0.5f, 1});
    // The height must cover every row, as it is what the ScrollRect has to move; it follows
    // kRecordRows, so changing the count needs no other edit here.
    rows->SetSizeDelta({0, kRowHeight * kRecordRows});
    rows->SetAnchoredPosition({0, 0});
    scroll->content = rows;
    // Rows are appended from top to bottom, so an index in userItems is also the position on
    // screen.
    for (int i = 0; i < kRecordRows; ++i) panel->userItems.push_back(RecordRow(rows->transform(), i));
}

void RulesPanel(Transform* panelRoot, engine::Button* opener) {
    RectTransform* root = nullptr;
    // Card fills in `root` as well as returning the card, so `root` can be used only from here on.
    Transform* card = Card(root, "SuperHBPanel", panelRoot, {880, 900});
    root->gameObject()->SetTag("Panel");
    auto* rules = root->gameObject()->AddComponent<SuperHBPanel>();
    Caption("Title", card, {0, 360}, {760, 90}, "活动规则", 56, kDeepRed, TextAnchor::MiddleCenter, true);
    Caption("Rules", card, {0, 40}, {760, 520},
            "1. 依次完成三个任务：投放50个球、登录2天、观看5次视频。\n"
            "2. 任务全部完成后，每天可领取1次超级红包。\n"
            "3. 红包金额由平台决定，以到账金额为准。\n"
            "4. 下方提现记录为模拟展示，并非真实用户。",
            36, kInk, TextAnchor::UpperLeft);
    rules->closeBtn = TextButton("RulesCloseBtn", card, {0, -340}, {320, 110}, "知道了", kRed, kButtonFont);
    // `root` is captured by value, which is why the subscription has to come after Card has set
    // it. The handler relies on the rules panel living as long as its opener; both hang under the
    // same super panel.
    opener->onClick.Subscribe([root] { root->gameObject()->SetActive(true); });
    // Hidden once it is complete; the opener's handler shows it again.
    root->gameObject()->SetActive(false);
}

}  // namespace

SuperPanel* BuildSuperPanel(Transform* container) {
    RectTransform* root = nullptr;
    Transform* card = Card(root, "SuperPanel", container, {980, 1640});
    auto* panel = root->gameObject()->AddComponent<SuperPanel>();
    // Hidden by scale alone: the object itself stays active while it cannot be seen.
    root->transform()->SetLocalScale({0, 0, 0});
    panel->taskItems = SceneChain();

    Caption("Title", card, {0, 740}, {700, 100}, "超级红包", 68, kDeepRed, TextAnchor::MiddleCenter, true);
    TextButton("SuperCloseBtn", card, {410, 740}, {100, 100}, "×", kQuiet, 60)->onClick.Subscribe([panel] {
        panel->SetActive(false);
    });
    engine::Button* rulesBtn = TextButton("SuperRulesBtn", card, {-370, 740}, {180, 80}, "活动规则", kQuiet, 30);

    RectTransform* envelope = Centred("Envelope", card, {0, 480}, {240, 300});
    Picture(envelope, CashoutSprites::ENVELOPE, Color::white(), false);
    panel->taskText =
        Caption("TaskText", card, {0, 260}, {900, 80}, "正在获取今日任务…", 42, kInk, TextAnchor::MiddleCenter, true);
    RectTransform* bar = Centred("TaskBar", card, {0, 180}, {760, 44});
    Picture(bar, "panel_bg", Color::Hex(0xEADBCB), false);
    panel->taskImg = Picture(Stretch("TaskImg", bar->transform()), "panel_bg", kRed, false);
    // Picture only chooses between Sliced and Simple, so the type is set to Filled here for the
    // fill amount to drive the bar, which starts empty.
    panel->taskImg->type = engine::Image::Type::Filled;
    panel->taskImg->SetFillAmount(0);

    panel->receiveBtn = TextButton("SuperReceiveBtn", card, {0, 40}, {480, 140}, "领取超级红包", kRed, 50);
    panel->receiveBtn->gameObject()->AddComponent<engine::Animator>()->amplitude = 0.06f;
    // The pulse is set up but switched off, so the button stays still until the Animator is
    // enabled.
    panel->receiveBtn->gameObject()->GetComponent<engine::Animator>()->SetEnabled(false);
    panel->sp[0] = engine::Sprites::Get(CashoutSprites::BADGE);
    panel->sp[1] = engine::Sprites::Get(CashoutSprites::BADGE_ON);
    // Sits on the button's top right corner, 14 units beyond it both ways, and starts with the
    // same sprite as sp[0].
    panel->tip = Picture(Box("Tip", panel->receiveBtn->transform(), {1, 1}, {14, 14}, {56, 56}), CashoutSprites::BADGE,
                         Color::white(), false);

    RecordsList(card, panel);
    // Parented to the root rather than the card, and made after it, so the rules cover the whole
    // card.
    RulesPanel(root->transform(), rulesBtn);
    return panel;
}

SuperHB* BuildSuperHB(Transform* hud, Vec2 at) {
    RectTransform* entry = Box("SuperHBEntry", hud, {0.5f, 0}, at, {120, 120});
    // Box has put the pivot at the bottom edge, like the anchor. It is moved to the middle and the
    // position set again, so that `at` means the centre of the entry.
    entry->SetPivot({0.5f, 0.5f});
    entry->SetAnchoredPosition(at);
    // Only this child is meant to turn. The caption hangs on the entry instead, so it stays
    // upright beside the spinning envelope.
    RectTransform* spinning = Stretch("SuperHB", entry->transform());
    Picture(Centred("Glow", spinning->transform(), {0, 0}, {170, 170}), "spark", Color::Hex(0xFFD15C, 0.9f), false);
    // The envelope catches the pointer for the Button on its parent; the wider glow does not, so
    // its rim is no part of the tap area.
    Picture(Centred("Envelope", spinning->transform(), {0, 0}, {96, 120}), CashoutSprites::ENVELOPE, Color::white(),
            true);
    auto* button = spinning->gameObject()->AddComponent<engine::Button>();
    auto* super = spinning->gameObject()->AddComponent<SuperHB>();
    super->superHB = button;
    engine::Text* caption = Caption("Caption", entry->transform(), {0, -80}, {180, 44}, "超级红包", 28, kGold,
                                    TextAnchor::MiddleCenter, true);
    caption->effect = engine::Text::Effect::Outline;
    return super;
}
