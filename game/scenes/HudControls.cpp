/*
 * Builds the game screen's controls in two passes and stores them in GamePanel's pointer fields,
 * through which the panel can later show, hide and fill them. BuildHudControls makes the cash-out
 * button, banner, reward row, booster row and envelopes. BuildMoneyFlight makes the flying amount
 * and needs hud->moneyTxt to be set already, because it hangs objects on that text. Later siblings
 * draw over earlier ones, so the order of the calls decides what covers what.
 */
#include "game/scenes/HudControls.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/balls/BallSprites.h"
#include "game/play/GamePanel.h"
#include "game/play/TextValueChange.h"
#include "game/rewards/FontGradient.h"
#include "game/rewards/Rotate.h"
#include "game/scenes/HudLayout.h"
#include "game/scenes/HudWidgets.h"

using namespace HudWidgets;

namespace {

// The refill cover is opaque: over the booster's print under it, only its own label reads.
constexpr Color kShade = Color::Hex(0x30374F);
// Less than half opaque, so the field stays visible through the banner.
constexpr Color kBannerBack = Color::Hex(0x000000, 0.45f);
constexpr Color kSimulated = Color::Hex(0x5B6B8C);
constexpr Color kQuietButton = Color::Hex(0x5B6B8C);

// A round picture button: an invisible hit area over the picture, a caption below it.
engine::Button* IconButton(const std::string& name, Transform* parent, Vec2 position, float size, const char* sprite,
                           const std::string& caption) {
    RectTransform* rect = Box(name, parent, kCentre, position, {size, size});
    // A fully clear image still takes the pointer, so the whole square reacts to taps and not just
    // the drawn part of the icon.
    rect->gameObject()->AddComponent<engine::Image>()->color = Color::clear();
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    Icon(Stretch("Icon", rect->transform()), sprite);
    // The caption is a child of the button, so it moves and hides with it. Its box is 60 units
    // wider than the picture: 190 for a booster of 130.
    Label(Box("Caption", rect->transform(), kBottom, {0, -44}, {size + 60, 44}), caption, 32, Color::white(),
          TextAnchor::MiddleCenter, true);
    return button;
}

// A booster: its picture, its stock at the corner, and the refill button laid over it.
void Booster(Transform* row, const std::string& name, float x, const char* sprite, const std::string& caption,
             engine::Button*& button, engine::Text*& number, engine::Button*& refill) {
    // The three reference parameters are GamePanel fields, so each control is stored there as it
    // is made.
    button = IconButton(name + "Btn", row, {x, 22}, 130, sprite, caption);
    // Anchored to the button's top right corner and pushed 18 right and 14 up, so the count hangs
    // over the picture's edge.
    number = TextBox(name + "Num", button->transform(), kTopRight, {18, 14}, {80, 60}, "0", 44, Color::white(),
                     TextAnchor::MiddleRight, true);
    // The dark outline keeps the white digits readable over a bright ball picture.
    number->effect = engine::Text::Effect::Outline;
    number->effectColor = Color::Hex(0x000000, 0.85f);
    number->effectDistance = {2, -2};

    // A sibling of the booster with the same place and size, made after it. It therefore draws on
    // top and can be switched on or off without touching the booster itself.
    RectTransform* cover = Box(name + "AdBtn", row, kCentre, {x, 22}, {130, 130});
    // The cover has to catch the pointer: its own button must get the tap, not the booster
    // underneath.
    Icon(cover, "circle", kShade)->raycastTarget = true;
    refill = cover->gameObject()->AddComponent<engine::Button>();
    Label(Stretch("Label", cover->transform()), "看视频\n+3", 30, kGold, TextAnchor::MiddleCenter, true);
    // Starts hidden, leaving the booster itself exposed until the cover is activated.
    cover->gameObject()->SetActive(false);
}

// A floating red envelope with a turning glow behind it; hidden until the game shows it.
engine::Button* FloatingEnvelope(const std::string& name, Transform* canvas, Vec2 position, const std::string& caption) {
    RectTransform* rect = Box(name, canvas, kCentre, position, {170, 170});
    rect->gameObject()->AddComponent<engine::Image>()->color = Color::clear();
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    // Made before the envelope so that it draws behind it. At 250 units against 170 it shows 40
    // units beyond each side, and since Rotate sits on the glow alone, the envelope stays upright.
    RectTransform* glow = Box("Glow", rect->transform(), kCentre, {0, 0}, {250, 250});
    Icon(glow, "spark", Color::Hex(0xFFD66B, 0.8f));
    glow->gameObject()->AddComponent<Rotate>();
    Icon(Stretch("Envelope", rect->transform()), BallSprites::HB_ENVELOPE);
    RectTransform* tag = Box("Caption", rect->transform(), kBottom, {0, -40}, {200, 52});
    Picture(tag, "panel_bg", kRed, false);
    Label(Stretch("Label", tag->transform()), caption, 32, Color::white(), TextAnchor::MiddleCenter, true);
    rect->gameObject()->SetActive(false);
    return button;
}

// The banner: a "模拟播报" tag on its frame and a masked track the line scrolls through. It sits
// left of the drop point under the reward row and lets the pointer through to the field.
void Banner(Transform* canvas, GamePanel* hud) {
    RectTransform* frame = Box("Banner", canvas, kTopLeft, {30, -kBannerTop}, {420, kBannerHeight});
    Picture(frame, "panel_bg", kBannerBack, false);
    frame->transform()->SetLocalScale({1, 0, 1});  // folded flat until the first pass
    hud->banner = frame->gameObject();
    RectTransform* tag = Box("SimulatedTag", frame->transform(), {0, 0.5f}, {4, 0}, {124, kBannerHeight - 6});
    Picture(tag, "panel_bg", kSimulated, false);
    Label(Stretch("Label", tag->transform()), "模拟播报", 24, Color::white(), TextAnchor::MiddleCenter, true);

    constexpr float kTrack = 270;  // ends short of the frame's rounded right end
    // Inside the 420-unit frame the tag spans 4 to 128 and the track 134 to 404. The mask clips
    // the text at both ends of the track, so the line never runs over the tag.
    RectTransform* track = Box("Track", frame->transform(), {0, 0.5f}, {134, 0}, {kTrack, kBannerHeight});
    track->gameObject()->AddComponent<engine::RectMask2D>();
    // The two markers give the ends of the scroll: the start at the track's right edge (270), the
    // end one text width left of its left edge (-560), 830 units apart. They are children of the
    // track, as the text is, so their positions compare directly.
    hud->bannerStartPos = Box("BannerStartPos", track->transform(), {0, 0.5f}, {kTrack, 0}, {10, 10})->transform();
    hud->bannerEndPos = Box("BannerEndPos", track->transform(), {0, 0.5f}, {-560, 0}, {10, 10})->transform();
    hud->bannerText = TextBox("BannerText", track->transform(), {0, 0.5f}, {kTrack, 0}, {560, kBannerHeight}, "", 26,
                              Color::white(), TextAnchor::MiddleLeft);
    // A line longer than the 560-unit box runs on in one row instead of wrapping out of the
    // 38-unit-high track.
    hud->bannerText->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
}

// Sits inside the top band: 124 units down plus 56 of height ends at 180, well above the band's
// foot at 272.
void CashOutButton(Transform* topBand, GamePanel* hud) {
    RectTransform* rect = Box("WithdrawalBtn", topBand, kTopRight, {-40, -124}, {170, 56});
    Picture(rect, "panel_bg", kRed, true);
    hud->withdrawalBtn = rect->gameObject()->AddComponent<engine::Button>();
    RectTransform* label = Stretch("Label", rect->transform());
    Label(label, "提现", 38, Color::white(), TextAnchor::MiddleCenter, true);
    // The gradient goes on the label's own object, next to the text it colours, not on the button.
    auto* gradient = label->gameObject()->AddComponent<FontGradient>();
    gradient->topColor = Color::Hex(0xFFF6C8);
    gradient->bottomColor = Color::Hex(0xFFC53D);
}

}  // namespace

void BuildHudControls(Transform* canvas, Transform* topBand, GamePanel* hud) {
    CashOutButton(topBand, hud);
    Banner(canvas, hud);
    // An empty holder that fills the gap between the entry row's top and the banner: 420 - 278 =
    // 142 units high, enough for one row of 140-unit buttons. Changing either layout constant
    // changes this room.
    Box("RewardButtons", canvas, kTopLeft, {30, -kHudEntryTop}, {620, kBannerTop - kHudEntryTop});

    RectTransform* row = Box("BoosterRow", canvas, kBottom, {0, 0}, {1080, 200});
    Transform* r = row->transform();
    Booster(r, "ColorBall", -430, BallSprites::COLOR_MARKER, "彩球", hud->colorballBtn, hud->colorBallNum,
            hud->colorballAdBtn);
    Booster(r, "T10Ball", -250, BallSprites::T10_MARKER, "10t球", hud->t10ballBtn, hud->t10BallNum, hud->t10ballAdBtn);
    hud->refreshBtn = TextButton("RefreshBtn", r, {250, 10}, {170, 110}, "重玩", kQuietButton, 40);
    hud->settingBtn = TextButton("SettingBtn", r, {430, 10}, {170, 110}, "设置", kQuietButton, 40);

    // Made last in this pass, so the envelopes draw over the other controls here. They stand
    // mirrored about the centre line, 400 units to each side.
    hud->HongbaoBall = FloatingEnvelope("HongbaoBall", canvas, {-400, 250}, "红包");
    hud->HBCallBackBall = FloatingEnvelope("HBCallBackBall", canvas, {400, 250}, "补偿红包");
}

void BuildMoneyFlight(Transform* canvas, GamePanel* hud) {
    hud->addMoneyStartPos = Box("AddMoneyStartPos", canvas, kCentre, {0, 300}, {10, 10})->transform();
    // Parented to the balance text, so the flight's target follows the balance wherever the layout
    // puts it.
    hud->addMoneyEndPos = Box("AddMoneyEndPos", hud->moneyTxt->transform(), kCentre, {0, 0}, {10, 10})->transform();

    RectTransform* picture = Box("AddHongBaoImg", canvas, kCentre, {0, 430}, {180, 180});
    Icon(picture, BallSprites::HB_ENVELOPE);
    hud->addHongBaoImg = picture->gameObject();
    hud->addHongBaoImg->SetActive(false);

    // Placed at the same point as AddMoneyStartPos, (0, 300). The two should be changed together.
    hud->addMoney = TextBox("AddMoney", canvas, kCentre, {0, 300}, {260, 90}, "0", 64, kGold, TextAnchor::MiddleLeft,
                            true);
    hud->addMoney->effect = engine::Text::Effect::Outline;
    hud->addMoney->effectColor = Color::Hex(0x8A2A00, 0.9f);
    hud->addMoney->effectDistance = {2, -2};
    // A child of the amount, so the sign flies and hides with it and the amount's own text can
    // stay a bare number.
    TextBox("Plus", hud->addMoney->transform(), {0, 0.5f}, {-50, 0}, {50, 90}, "+", 64, kGold, TextAnchor::MiddleRight,
            true);
    hud->addMoney->gameObject()->SetActive(false);

    // The balance text rolls; it shows the scene's number until the manager writes the host's.
    auto* roll = hud->moneyTxt->gameObject()->AddComponent<TextValueChange>();
    // The roll is told which text to write; here it is the one on its own object.
    roll->text = hud->moneyTxt;
}
