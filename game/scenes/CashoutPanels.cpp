/*
 * Builds the sign-in cash-out panel with its record window and address form, and the HUD entries
 * that open it and the super red-envelope panel. The helpers each create one part under the parent
 * they are given and store the widgets that WithdrawalPanel drives in its fields; its Start then
 * subscribes the sign-in and cash-out buttons itself. BuildCashoutPanels needs the HUD canvas to
 * exist, registers the sprites before a widget asks for them, and at the end sorts the new objects
 * among the HUD's children, where a later child is drawn above an earlier one.
 */
#include "game/scenes/CashoutPanels.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rewards/AddressUI.h"
#include "game/rewards/SuperPanel.h"
#include "game/rewards/WithdrawalPanel.h"
#include "game/scenes/CashoutSprites.h"
#include "game/scenes/CashoutWidgets.h"
#include "game/scenes/HudLayout.h"
#include "game/scenes/SuperPanels.h"

using namespace CashoutWidgets;

namespace {

// The position in this list is the index MoneyClick receives; the newcomer amount must stay first,
// because TiXianClick asks for money only at index 0.
constexpr const char* kAmounts[] = {"0.3元", "100元", "200元"};
constexpr float kAmountsY = 430;
// The task area is laid out in the units its task line's two layouts are given in, then scaled up.
constexpr float kTaskAreaScale = 1.6f;
constexpr Vec2 kHudEntrySize{kHudEntrySide, kHudEntrySide};
// Both entries hang at the same height from the HUD's top left corner, 154 units apart.
constexpr Vec2 kSignInEntry{354, -kHudEntryTop}, kTasksEntry{508, -kHudEntryTop};
constexpr Vec2 kSuperHbButton{0, 110};  // from the bottom centre, between the boosters and the buttons

void Hide(GameObject* object) { object->SetActive(false); }

void AmountButtons(Transform* card, WithdrawalPanel* panel) {
    panel->sp[0] = engine::Sprites::Get(CashoutSprites::AMOUNT);
    panel->sp[1] = engine::Sprites::Get(CashoutSprites::AMOUNT_ON);
    for (int i = 0; i < 3; ++i) {
        // The centres come out at -300, 0 and 300; with buttons 260 wide this leaves gaps of 40.
        RectTransform* rect = Centred("WithdrawalAmount" + std::to_string(i), card, {-300.f + 300.f * i, kAmountsY}, {260, 150});
        Picture(rect, CashoutSprites::AMOUNT, Color::white(), true);
        auto* button = rect->gameObject()->AddComponent<engine::Button>();
        Label(Stretch("Label", rect->transform()), kAmounts[i], 56, kDeepRed, TextAnchor::MiddleCenter, true);
        // Made after the label so that it is the button's child 1, the place where the selection
        // mark is expected.
        RectTransform* mark = Box("Mark", rect->transform(), {1, 0}, {-8, 8}, {52, 52});
        Picture(mark, "checkmark", kRed, false);
        // The index is captured by value and the button is appended in the same pass, so button i
        // in moneysBtns reports i.
        button->onClick.Subscribe([panel, i] { panel->MoneyClick(i); });
        panel->moneysBtns.push_back(button);
    }
    // The newcomer amount's badge; its text reads "可提现" once the cash-out is ready.
    RectTransform* badge = Box("Badge", panel->moneysBtns[0]->transform(), {0, 1}, {-10, 26}, {150, 52});
    Picture(badge, "panel_bg", kRed, false);
    // The text must be a direct child of the badge: DoneView hides the text's parent to remove the
    // whole badge.
    panel->angleText = Label(Stretch("AngleText", badge->transform()), "新人专享", 28, Color::white(),
                             TextAnchor::MiddleCenter, true);
}

// Builds two faces for the same spot, the sign-in task and the ready notice. The host's record
// later decides which one shows, through TaskView, ReadyView and DoneView.
void TaskArea(Transform* card, WithdrawalPanel* panel) {
    RectTransform* area = Centred("TaskBg", card, {0, 170}, {520, 200});
    area->transform()->SetLocalScale({kTaskAreaScale, kTaskAreaScale, 1});
    Picture(area, "panel_bg", Color::Hex(0xFFE3D3), false);
    panel->taskBg = area->gameObject();
    Transform* a = area->transform();
    // Starts in the narrow layout, with the same numbers as kNarrowX and kNarrowSize in
    // WithdrawalPanel.cpp; change them together, or the line jumps when the first task record
    // arrives.
    panel->contentText =
        Caption("ContentText", a, {-52, 0}, {290, 167}, "连续签到2次可提现", 30, kInk, TextAnchor::MiddleCenter, true);
    panel->videoText = Caption("VideoText", a, {-42, -78}, {305, 40}, "每次签到需看完一段视频", 20, kQuiet);
    // The sign-in button shows its own red face; a used one is tinted grey.
    panel->singInBtn = TextButton("SingInBtn", a, {175, 0}, {140, 84}, "签到", Color::white(), 32);
    panel->singInBtn->gameObject()->GetComponent<engine::Image>()->sprite = engine::Sprites::Get(CashoutSprites::BUTTON);
    // SignInButton switches this pulse off for a used button and tints the button's Image, so both
    // components belong on the button's own object.
    panel->singInBtn->gameObject()->AddComponent<engine::Animator>()->amplitude = 0.06f;

    // The task area is 520 by 200 scaled by 1.6, which gives 832 by 320; this face has that size
    // and centre directly, so one replaces the other without a shift.
    RectTransform* ready = Centred("TixianBg", card, {0, 170}, {832, 320});
    Picture(ready, "panel_bg", Color::Hex(0xFFF0C2), false);
    Caption("Done", ready->transform(), {0, 50}, {780, 80}, "签到任务已完成", 48, kDeepRed, TextAnchor::MiddleCenter,
            true);
    Caption("Hint", ready->transform(), {0, -40}, {780, 70}, "选择0.3元，点击立即提现", 38, kInk);
    panel->tixianBg = ready->gameObject();
    Hide(panel->tixianBg);
}

// Consent with the two document links, and the cash-out button that it unlocks.
void CashOutRow(Transform* card, WithdrawalPanel* panel) {
    panel->toggle = CheckBox("WithdrawalConsent", card, {-400, -90});
    Caption("ConsentText", card, {-230, -90}, {280, 60}, "我已阅读并同意", 32, kInk, TextAnchor::MiddleLeft);
    engine::Button* agreement = TextButton("WithdrawalAgreementBtn", card, {40, -90}, {220, 64}, "《用户协议》", kQuiet, 30);
    engine::Button* privacy = TextButton("WithdrawalPrivacyBtn", card, {280, -90}, {220, 64}, "《隐私政策》", kQuiet, 30);
    // The numbers are the ones TextBtnClick tells apart: 1 for the user agreement, 0 for the
    // privacy policy.
    agreement->onClick.Subscribe([panel] { panel->TextBtnClick(1); });
    privacy->onClick.Subscribe([panel] { panel->TextBtnClick(0); });
    // Its click is left unsubscribed here because WithdrawalPanel::Start does it, as for the
    // sign-in button; a second subscription would send each press through the handler twice.
    panel->tiXianBtn = TextButton("WithdrawalTiXianBtn", card, {0, -240}, {600, 140}, "立即提现", kRed, 56);
}

void RecordWindow(Transform* panelRoot, WithdrawalPanel* panel) {
    // Card fills this in and returns the card that holds the contents. The window is shown and
    // hidden by its root, and the close button's handler copies the pointer only after Card has
    // set it.
    RectTransform* root = nullptr;
    Transform* card = Card(root, "TixianUI", panelRoot, {820, 560}, {0, 260});
    Caption("Title", card, {0, 190}, {700, 90}, "提现记录", 56, kDeepRed, TextAnchor::MiddleCenter, true);
    // The line can be fixed text because the newcomer amount is the only one ever cashed out; just
    // the time below it changes.
    Caption("Item", card, {0, 70}, {700, 70}, "新人专享 0.3元 提现成功", 40, kInk);
    panel->item_Time = Caption("ItemTime", card, {0, -10}, {700, 60}, "", 36, kQuiet);
    TextButton("RecordCloseBtn", card, {0, -180}, {320, 110}, "知道了", kRed, kButtonFont)->onClick.Subscribe([root] {
        root->gameObject()->SetActive(false);
    });
    panel->tixianUI = root->gameObject();
    Hide(panel->tixianUI);
}

AddressUI* AddressForm(Transform* panelRoot) {
    RectTransform* root = nullptr;
    Transform* card = Card(root, "AddressUI", panelRoot, {900, 900}, {0, 300});
    root->gameObject()->SetTag("Panel");
    auto* form = root->gameObject()->AddComponent<AddressUI>();
    Caption("Title", card, {0, 360}, {760, 90}, "收货地址", 56, kDeepRed, TextAnchor::MiddleCenter, true);
    const char* captions[] = {"联系人", "手机号", "详细地址"};
    const char* hints[] = {"请输入姓名", "请输入手机号", "省市区、街道、门牌号"};
    // Pointers to the form's own fields, so that the loop below can store each new input in its
    // place. The captions, hints, fields and names are matched by index and must keep one order.
    engine::InputField** fields[] = {&form->peopleInput, &form->phoneInput, &form->addressInput};
    const char* names[] = {"PeopleInput", "PhoneInput", "AddressInput"};
    for (int i = 0; i < 3; ++i) {
        // The rows land at 210, 60 and -90; with fields 100 high, 50 units stay free between them.
        const float y = 210.f - 150.f * i;
        Caption(std::string(names[i]) + "Label", card, {-320, y}, {180, 90}, captions[i], 38, kInk,
                TextAnchor::MiddleLeft);
        *fields[i] = Field(names[i], card, {90, y}, {600, 100}, hints[i]);
    }
    TextButton("AddressSaveBtn", card, {150, -330}, {300, 120}, "保存", kRed, kButtonFont)->onClick.Subscribe([form] {
        form->OnSaveClick();
    });
    // Cancel only hides the form and does not go through OnSaveClick.
    TextButton("AddressCancelBtn", card, {-190, -330}, {300, 120}, "取消", kQuiet, kButtonFont)
        ->onClick.Subscribe([root] { root->gameObject()->SetActive(false); });
    Hide(root->gameObject());
    return form;
}

WithdrawalPanel* BuildWithdrawalPanel(Transform* container) {
    RectTransform* root = nullptr;
    Transform* card = Card(root, "WithdrawalPanel", container, {980, 1640});
    auto* panel = root->gameObject()->AddComponent<WithdrawalPanel>();
    // Places the panel in its closed position directly, so building it does not touch
    // GameManager's canPressed as SetActive would.
    root->transform()->SetLocalPosition({WithdrawalPanel::CLOSED_X, 0, 0});

    Caption("Title", card, {0, 740}, {700, 100}, "签到提现", 68, kDeepRed, TextAnchor::MiddleCenter, true);
    TextButton("WithdrawalCloseBtn", card, {410, 740}, {100, 100}, "×", kQuiet, 60)->onClick.Subscribe([panel] {
        panel->SetActive(false);
    });
    // The tip's highlighted word is bright yellow: it sits on a red ribbon, where it reads.
    RectTransform* ribbon = Centred("TipRibbon", card, {0, 610}, {760, 96});
    Picture(ribbon, "panel_bg", kRed, false);
    panel->tipText = Caption("TipText", card, {0, 610}, {900, 80}, "连续<color=#F1FF00>签到</color>2次即可提现", 44,
                             Color::white(), TextAnchor::MiddleCenter, true);
    AmountButtons(card, panel);
    TaskArea(card, panel);
    CashOutRow(card, panel);

    panel->recordBtn = TextButton("WithdrawalRecordBtn", card, {-200, -420}, {320, 110}, "提现记录", Color::Hex(0xF08A4B), 40);
    panel->recordBtn->onClick.Subscribe([panel] { panel->TiXianRecord(); });
    engine::Button* addressBtn = TextButton("WithdrawalAddressBtn", card, {200, -420}, {320, 110}, "收货地址", Color::Hex(0xF08A4B), 40);

    // The field keeps the object rather than the text, since Start only shows or hides it
    // according to the network.
    panel->tip = Caption("Tip", card, {0, -580}, {900, 120},
                         "提现说明：新人专享0.3元需连续签到2天，每人限提现1次；其他金额暂不可提现。", 30, kQuiet)
                     ->gameObject();

    // The record window and the form hang from the panel's root, not from its card, so they move
    // in and out of view with the panel; being created after the card, they lie above it.
    RecordWindow(root->transform(), panel);
    AddressUI* form = AddressForm(root->transform());
    addressBtn->onClick.Subscribe([form] { form->gameObject()->SetActive(true); });
    return panel;
}

// An entry button on the HUD: a picture with its caption under it.
engine::Button* HudEntry(const std::string& name, Transform* hud, Vec2 at, const char* sprite,
                         const std::string& caption) {
    RectTransform* rect = Box(name, hud, {0, 1}, at, kHudEntrySize);
    Picture(rect, sprite, Color::white(), true)->preserveAspect = true;
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    engine::Text* label = Caption("Caption", rect->transform(), {0, -kHudCaptionDrop}, {180, 40}, caption, 26, kGold,
                                  TextAnchor::MiddleCenter, true);
    label->effect = engine::Text::Effect::Outline;
    return button;
}

}  // namespace

void BuildCashoutPanels() {
    // Comes first because the builders fetch their sprites by name while they create the widgets.
    CashoutSprites::Register();
    GameObject* hud = GameObject::Find("GamePanel");
    if (!hud) {
        engine::LogError("cash-out panels: the HUD canvas \"GamePanel\" is not built; no cash-out or super red envelope");
        return;
    }
    Transform* h = hud->transform();
    // The panels cover the HUD and its buttons; the toast stays above them.
    RectTransform* container = Stretch("CashoutPanels", h);
    // Taking the toast's index pushes the toast one place up. With the toast at 5, the container
    // becomes 5 and the toast 6; without a toast, the container stays last.
    if (Transform* toast = h->Find("Toast")) container->transform()->SetSiblingIndex(toast->GetSiblingIndex());

    WithdrawalPanel* withdrawal = BuildWithdrawalPanel(container->transform());
    SuperPanel* super = BuildSuperPanel(container->transform());

    // The entries lie under every pop-up of the HUD, as the other reward buttons do.
    Transform* popups = h->Find("Panels");
    // Read before the entries are created, and falls back to the panel container when the HUD has
    // no Panels object.
    const int under = (popups ? popups : container->transform())->GetSiblingIndex();
    HudEntry("SignInEntry", h, kSignInEntry, CashoutSprites::CALENDAR, "签到提现")->onClick.Subscribe([withdrawal] { withdrawal->SetActive(true); });
    HudEntry("SuperPanelEntry", h, kTasksEntry, CashoutSprites::ENVELOPE, "红包任务")->onClick.Subscribe([super] { super->SetActive(true); });
    BuildSuperHB(h, kSuperHbButton);
    // Each entry is moved to the same index and pushes the earlier ones up. With Panels at 4, the
    // result is SuperHBEntry 4, SuperPanelEntry 5, SignInEntry 6 and Panels 7. The result of Find
    // is used at once, so these names must match the entries created above and in BuildSuperHB.
    for (const char* name : {"SignInEntry", "SuperPanelEntry", "SuperHBEntry"}) h->Find(name)->SetSiblingIndex(under);
}
