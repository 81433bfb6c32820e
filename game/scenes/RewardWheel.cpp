/*
 * Assembles the lucky wheel's panel and hands its parts to the components that run it.
 * BuildPrizePanel creates the PrizePanel first, since its numbers decide which prize each slot
 * shows, then adds the slots, the spin button, the two progress bars with their popups, the
 * booster popups and the odds table. Slots and odds table both take prize names from one list
 * indexed by grade. Later siblings are drawn over earlier ones, so the building order is also the
 * layering. The reward sprites must be registered beforehand.
 */
#include "game/scenes/RewardWheel.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/balls/BallSprites.h"
#include "game/rewards/General.h"
#include "game/rewards/MoneyFly.h"
#include "game/rewards/PrizeOddsPanel.h"
#include "game/rewards/PrizePanel.h"
#include "game/rewards/Prize_HbProgress.h"
#include "game/rewards/Prize_PhoneProgress.h"
#include "game/scenes/RewardSprites.h"
#include "game/scenes/UiBuild.h"

using engine::Vec3;
using namespace UiBuild;

namespace {

constexpr Color kCard = Color::Hex(0xD23B2A);
constexpr Color kPlate = Color::Hex(0xA4241A);
constexpr Color kGold = Color::Hex(0xFFE08A);
constexpr Color kInk = Color::Hex(0x8A2A12);
constexpr Color kBarBack = Color::Hex(0x7A1A12);
constexpr Color kBarFill = Color::Hex(0xFFC53D);
constexpr Color kButton = Color::Hex(0xFF8A3D);
constexpr Color kQuiet = Color::Hex(0xB9AC9C);
constexpr Color kPaper = Color::Hex(0xFFF8EC);
constexpr Color kGrey = Color::Hex(0x8C7F72);

constexpr const char* kCoinTemplate = "Prefabs/PrizeCoin";
constexpr const char* kPhoneTemplate = "Prefabs/PrizePhone";

// The card's layout, in canvas units from the card's centre. The wheel's popups start at its
// centre and fly onto the bars' icons, so the bars sit where the popups' flights end. The
// remaining-spins line sits between the card's title and the plate, clear of both.
constexpr Vec2 kCardSize{980, 1640};
constexpr Vec2 kWheelCentre{0, 190};
// The pitch exceeds the tile size by 20, which is the gap between neighbouring slots.
constexpr float kSlotSize = 250, kSlotPitch = 270;
// FLY_TO is relative to the wheel's centre while the bars are children of the card, so the wheel's
// own offset is added to get card coordinates. Moving the wheel therefore moves the bars with it.
constexpr Vec2 kCashIcon{kWheelCentre.x + Prize_HbProgress::FLY_TO.x, kWheelCentre.y + Prize_HbProgress::FLY_TO.y};
constexpr Vec2 kPhoneIcon{kWheelCentre.x + Prize_PhoneProgress::FLY_TO.x, kWheelCentre.y + Prize_PhoneProgress::FLY_TO.y};
// Card x coordinates. The bar is 520 wide, and the claim button, 170 wide around 375, covers 290
// to 460, inside the card's half width of 490.
constexpr float kBarLeft = -270, kBarRight = 250, kClaimX = 375;

// The slots clockwise from the top left, as the highlight walks them.
constexpr std::array<Vec2, 8> kSlotCells{{{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}}};

// Chooses the picture only; the amount is part of the prize's name. Being scoped, Kind::Color does
// not hide the Color type.
enum class Kind { Cash, Phone, T10, Color };
struct Prize {
    Kind kind;
    const char* name;
};
// Indexed by grade, so the order must agree with PrizePanel's grades. Too many entries fail to
// compile, but too few would compile and leave null names at the end.
constexpr std::array<Prize, PrizePanel::GRADE_COUNT> kPrizes{{
    {Kind::Cash, "现金+10"},
    {Kind::Phone, "碎片X5"},
    {Kind::Cash, "现金+1"},
    {Kind::Phone, "碎片X3"},
    {Kind::Cash, "现金+0.3"},
    {Kind::Phone, "碎片X1"},
    {Kind::T10, "10t球X1"},
    {Kind::Color, "彩球X1"},
}};

const char* PictureOf(Kind kind) {
    switch (kind) {
        case Kind::Cash: return RewardSprites::ENVELOPE;
        case Kind::Phone: return RewardSprites::PHONE;
        case Kind::T10: return BallSprites::T10_MARKER;
        case Kind::Color: return BallSprites::COLOR_MARKER;
    }
    // Reached only by a value outside the enumeration. The switch has no default, which lets a
    // compiler warn when a new kind is added without a picture.
    return RewardSprites::ENVELOPE;
}

engine::Image* Icon(const std::string& name, Transform* parent, Vec2 position, Vec2 size, const char* sprite) {
    // The qualification is needed: inside this namespace the plain name finds the five-argument
    // function above and hides the two-argument one.
    return UiBuild::Icon(Centred(name, parent, position, size), sprite);
}

// One slot: its tile, the prize picture and the prize's name.
GameObject* Slot(int slot, int grade, Transform* wheel, const std::shared_ptr<engine::Sprite>& normal) {
    // Cells are steps from the wheel's centre with y upwards, so slot 0 at {-1, 1} lands at (-270,
    // 270).
    const Vec2 cell = kSlotCells[static_cast<size_t>(slot)];
    RectTransform* rect = Centred("Slot" + std::to_string(slot), wheel, cell * kSlotPitch, {kSlotSize, kSlotSize});
    auto* tile = rect->gameObject()->AddComponent<engine::Image>();
    tile->sprite = normal;
    // The tiles are display only and let the pointer through.
    tile->raycastTarget = false;
    const Prize& prize = kPrizes[static_cast<size_t>(grade)];
    Icon("Picture", rect->transform(), {0, 28}, {130, 130}, PictureOf(prize.kind));
    Caption("Prize", rect->transform(), {0, -80}, {240, 56}, prize.name, 36, kInk, TextAnchor::MiddleCenter, true);
    return rect->gameObject();
}

// A booster prize's popup, at the wheel's centre.
General* BoosterPopup(const std::string& name, Transform* wheel, const char* sprite) {
    // The root has no size of its own and carries the component; all that is visible hangs under
    // ScaleUI. That child starts at scale zero, so switching the root on shows nothing until
    // ScaleUI is scaled up.
    RectTransform* root = Centred(name, wheel, {0, 0}, {0, 0});
    auto* popup = root->gameObject()->AddComponent<General>();
    RectTransform* scale = Centred("ScaleUI", root->transform(), {0, 0}, {340, 340});
    Picture(scale, "panel_bg", Color::Hex(0x000000, 0.55f), false);
    Icon("Picture", scale->transform(), {0, 30}, {200, 200}, sprite);
    popup->countText =
        Caption("CountText", scale->transform(), {0, -120}, {300, 80}, "X1", 64, kGold, TextAnchor::MiddleCenter, true);
    popup->scaleUI = scale->gameObject();
    scale->transform()->SetLocalScale({0, 0, 0});
    root->gameObject()->SetActive(false);
    return popup;
}

// A bar's popup: an amount above the wheel's centre and a picture that flies onto the bar.
void BarPopup(const std::string& name, Transform* wheel, const char* sprite, GameObject*& ui, GameObject*& flyer,
              engine::Text*& amount) {
    // The three results are written straight into the caller's references, which are the bar
    // component's fields, so the bar must already exist when this is called.
    RectTransform* root = Centred(name, wheel, {0, 0}, {0, 0});
    flyer = Icon(name + "Picture", root->transform(), {0, 0}, {150, 190}, sprite)->gameObject();
    flyer->transform()->SetLocalScale({0, 0, 0});
    ui = root->gameObject();
    ui->SetActive(false);
    // Parented to the wheel and not to the popup's root, so the amount has its own active flag:
    // switching the root on or off does not affect it.
    amount = Caption(name + "Text", wheel, {0, 170}, {400, 110}, "", 88, kGold, TextAnchor::MiddleCenter, true);
    amount->effect = engine::Text::Effect::Outline;
    amount->effectColor = Color::Hex(0x5A1008);
    amount->gameObject()->SetActive(false);
}

// A bar row: the icon at the bar's own origin, its caption, the bar and its claim button.
template <class Bar>
Bar* BarRow(const std::string& name, Transform* card, Vec2 icon, const char* sprite, const char* caption,
            const char* claim, engine::Button*& claimButton) {
    // The row is centred on the icon, which makes the row's origin the point where the flying
    // picture lands.
    RectTransform* row = Centred(name, card, icon, {100, 100});
    auto* bar = row->gameObject()->AddComponent<Bar>();
    Icon("Icon", row->transform(), {0, 0}, {90, 110}, sprite);
    // Turns the card's x coordinates into the row's. With an icon at x = -375, for example, left
    // becomes 105 and right 625: a bar 520 wide centred at 365. Both bars thus line up on the card
    // wherever their icons are.
    const float left = kBarLeft - icon.x, right = kBarRight - icon.x;
    Caption("Caption", row->transform(), {(left + right) / 2, 50}, {right - left, 44}, caption, 32, kGold,
            TextAnchor::MiddleLeft, true);
    RectTransform* back = Centred("Bar", row->transform(), {(left + right) / 2, -4}, {right - left, 46});
    Picture(back, "panel_bg", kBarBack, false);
    bar->img_Progress = Picture(Stretch("Fill", back->transform()), "panel_bg", kBarFill, false);
    // As a filled image the bar grows through its fill amount, while its rectangle keeps covering
    // the whole track. It starts empty, in step with the 0/100 text laid over it.
    bar->img_Progress->type = engine::Image::Type::Filled;
    bar->img_Progress->SetFillAmount(0);
    bar->text_Progress =
        Label(Stretch("Text", back->transform()), "0/100", 32, Color::white(), TextAnchor::MiddleCenter, true);
    bar->text_Progress->effect = engine::Text::Effect::Outline;
    claimButton = TextButton(name + "Claim", row->transform(), {kClaimX - icon.x, 0}, {170, 84}, claim, kButton, 36);
    return bar;
}

void Title(Transform* card, float y, const std::string& text, Color color) {
    Caption("Title", card, {0, y}, {800, 100}, text, 68, color, TextAnchor::MiddleCenter, true);
}

// The odds disclosure, over the wheel.
void BuildOddsPanel(Transform* wheelRoot, PrizePanel* wheel, engine::Button* opener) {
    // Hangs under the wheel's root instead of its card, and is built after the card, so it covers
    // the whole wheel.
    GameObject* panel = HiddenPanel("PrizeOddsPanel", wheelRoot, {0, 0, 0, 0.5f});
    auto* odds = panel->AddComponent<PrizeOddsPanel>();
    odds->prizePanel = wheel;
    RectTransform* card = Centred("Card", panel->transform(), {0, 40}, {900, 1240});
    Picture(card, "panel_bg", kPaper, false);
    Transform* c = card->transform();
    Title(c, 540, "概率公示", kCard);
    Caption("Note", c, {0, 465}, {820, 50}, "按现金进度和手机碎片进度使用下列概率", 30, kGrey);
    for (int grade = 0; grade < PrizePanel::GRADE_COUNT; ++grade) {
        // Rows go down by 90: grade 0 is at 380 and grade 7 at -250. That last row ends at -285,
        // 30 above the top of the sentence below, so another grade would need a new layout.
        const float y = 380 - 90.f * static_cast<float>(grade);
        const std::string row = "Row" + std::to_string(grade);
        Caption(row + "Name", c, {-170, y}, {440, 70}, PrizeName(grade), 40, kInk, TextAnchor::MiddleLeft, false);
        // Left blank here; the odds panel receives the texts by grade, in the same order as the
        // names beside them.
        odds->rateTexts[static_cast<size_t>(grade)] =
            Caption(row + "Rate", c, {250, y}, {240, 70}, "", 42, kCard, TextAnchor::MiddleRight, true);
    }
    engine::Text* sentence =
        Caption("Disclosure", c, {0, -370}, {800, 110}, "按当前概率，现金进度最高99.9，手机碎片最高99，无法集满100。",
                34, kInk, TextAnchor::MiddleCenter, true);
    sentence->lineSpacing = 1.2f;
    engine::Button* close = TextButton("OddsCloseBtn", c, {0, -520}, {420, 110}, "知道了", kButton, 42);
    close->onClick.Subscribe([panel] { panel->SetActive(false); });
    opener->onClick.Subscribe([panel] { panel->SetActive(true); });
}

// Creates the object without a parent, as a template's factory.
GameObject* BuildIcon(const char* name, const char* sprite, Vec2 size) {
    RectTransform* rect = RectTransform::Create(name, nullptr);
    rect->SetSizeDelta(size);
    Picture(rect, sprite, Color::white(), false);
    return rect->gameObject();
}

}  // namespace

std::string PrizeName(int grade) {
    // A grade outside the range gives an empty string instead of reading past the list.
    return grade >= 0 && grade < PrizePanel::GRADE_COUNT ? kPrizes[static_cast<size_t>(grade)].name : "";
}

// Supplies the two names that BuildPrizePanel hands to MoneyFly, so it has to run before a burst
// looks them up.
void RegisterPrizeTemplates() {
    engine::Resources::Register(kCoinTemplate, [] { return BuildIcon("PrizeCoin", RewardSprites::COIN, {70, 70}); });
    engine::Resources::Register(kPhoneTemplate, [] { return BuildIcon("PrizePhone", RewardSprites::PHONE, {48, 80}); });
}

PrizePanel* BuildPrizePanel(Transform* container) {
    GameObject* root = HiddenPanel("PrizePanel", container, {0, 0, 0, 0.6f});
    auto* wheel = root->AddComponent<PrizePanel>();
    // Index 0 is the plain tile and index 1 the lit one. The pair below follows the same pattern,
    // with the free spin first and the video spin second.
    wheel->btnSprit = {engine::Sprites::Get(RewardSprites::SLOT), engine::Sprites::Get(RewardSprites::SLOT_LIT)};
    wheel->btnSp = {engine::Sprites::Get(RewardSprites::SPIN), engine::Sprites::Get(RewardSprites::SPIN_VIDEO)};
    auto* fly = root->AddComponent<MoneyFly>();
    fly->moenyItem = kCoinTemplate;
    fly->phoneItem = kPhoneTemplate;
    wheel->moneyFly = fly;

    // Below the top band's edge, where the pause button sits.
    RectTransform* card = Centred("Card", root->transform(), {0, -60}, kCardSize);
    Picture(card, "panel_bg", kCard, false);
    Transform* c = card->transform();
    Title(c, 745, "幸运转盘", kGold);
    engine::Button* close = TextButton("PrizeCloseBtn", c, {425, 750}, {90, 90}, "×", kQuiet, 48);
    close->onClick.Subscribe([wheel] { wheel->SetActive(false); });
    wheel->titleText = Caption("TitleText", c, {0, 655}, {900, 60}, PrizePanel::TitleFor(0), 40, Color::white(),
                               TextAnchor::MiddleCenter, true);

    // The slots reach 395 from the centre and the plate 420, a margin of 25 all round. The plate's
    // top edge is at 610 on the card, 15 below the remaining-spins line.
    RectTransform* plate = Centred("Plate", c, kWheelCentre, {3 * kSlotPitch + 30, 3 * kSlotPitch + 30});
    Picture(plate, "panel_bg", kPlate, false);
    Transform* w = Centred("Wheel", c, kWheelCentre, {3 * kSlotPitch, 3 * kSlotPitch})->transform();
    // Grade g's walk rests on the slot before numbers[g]: that slot shows grade g's prize.
    std::array<int, PrizePanel::GRADE_COUNT> gradeOfSlot{};
    for (int grade = 0; grade < PrizePanel::GRADE_COUNT; ++grade) {
        const int stop = wheel->numbers[static_cast<size_t>(grade)];
        // Adding GRADE_COUNT - 1 steps back one slot without going negative: a stop of 0 gives
        // slot 7 and a stop of 1 gives slot 0. The numbers must lead to eight different slots. If
        // two grades shared one, the later would replace the earlier, and the slot left over would
        // show grade 0.
        gradeOfSlot[static_cast<size_t>((stop + PrizePanel::GRADE_COUNT - 1) % PrizePanel::GRADE_COUNT)] = grade;
    }
    // Filled in walking order, so an index in rewardList is also the slot's number. Every tile
    // starts with the unlit sprite.
    for (int slot = 0; slot < PrizePanel::GRADE_COUNT; ++slot)
        wheel->rewardList.push_back(Slot(slot, gradeOfSlot[static_cast<size_t>(slot)], w, wheel->btnSprit[0]));

    // Takes the centre cell, the one place in the three by three grid that kSlotCells leaves out.
    RectTransform* spin = Centred("StartBtn", w, {0, 0}, {kSlotSize, kSlotSize});
    wheel->btn = spin->gameObject()->AddComponent<engine::Image>();
    wheel->btn->sprite = wheel->btnSp[0];
    auto* pulse = spin->gameObject()->AddComponent<engine::Animator>();
    pulse->amplitude = 0.05f;
    spin->gameObject()->AddComponent<engine::Button>()->onClick.Subscribe([wheel] { wheel->StartPrizeClick(); });
    // Set below the button's middle, which keeps the label clear of the play mark in the upper
    // half of the video sprite.
    engine::Text* go = Label(Centred("Label", spin->transform(), {0, -28}, {200, 90}), "抽奖", 60, Color::white(),
                             TextAnchor::MiddleCenter, true);
    go->effect = engine::Text::Effect::Outline;
    go->effectColor = Color::Hex(0x7A1A12);

    engine::Button* cashClaim = nullptr;
    engine::Button* phoneClaim = nullptr;
    auto* cash = BarRow<Prize_HbProgress>("Prize_HbProgress", c, kCashIcon, RewardSprites::ENVELOPE, "现金进度", "提现",
                                          cashClaim);
    // BarRow has set the button pointer by now, so each handler is attached straight after its own
    // row is built.
    cashClaim->onClick.Subscribe([cash] { cash->OnTiXianClick(); });
    auto* phone = BarRow<Prize_PhoneProgress>("Prize_PhoneProgress", c, kPhoneIcon, RewardSprites::PHONE, "手机碎片",
                                              "领取", phoneClaim);
    phoneClaim->onClick.Subscribe([phone] { phone->OnAddressClick(); });
    wheel->prize_HbProgress = cash;
    wheel->prize_PhoneProgress = phone;
    // Built after the slots and the spin button under the same parent, so the popups appear in
    // front of them.
    BarPopup("MoneyUI", w, RewardSprites::ENVELOPE, cash->moneyUI, cash->addHongbao, cash->moneyText);
    BarPopup("PhoneUI", w, RewardSprites::PHONE, phone->phoneUI, phone->addPhone, phone->phoneText);
    // The 10t popup comes first and the colour one second, the same order as these two prizes have
    // at the end of kPrizes.
    wheel->general = {BoosterPopup("General10t", w, BallSprites::T10_MARKER),
                      BoosterPopup("GeneralColor", w, BallSprites::COLOR_MARKER)};

    engine::Button* oddsButton = TextButton("OddsBtn", c, {-230, -700}, {340, 100}, "概率公示", kButton, 42);
    // The title counts every spin of the day as free: from the third on, the price is a video.
    Caption("Rules", c, {220, -700}, {420, 60}, "每天10次，第3次起看视频", 32, kGold);
    // Comes last, so that the disclosure lies above everything on the card.
    BuildOddsPanel(root->transform(), wheel, oddsButton);
    return wheel;
}
