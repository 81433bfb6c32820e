/*
 * Builds the HUD canvas and fills in the pointers through which the game later updates it.
 * BuildGameHud puts a GamePanel component on the canvas and passes it to the builders;
 * BuildTopBand and BuildPanels store there the texts, pictures and panels they make. The toast,
 * the container, the dialogs, the settings panel and the screen control go back to the scene in
 * the returned GameHud. The numbers shown at first are only starting texts.
 */
#include "game/scenes/GameHud.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/PopIn.h"
#include "game/foundation/ScreenControll.h"
#include "game/play/DefeatPanel.h"
#include "game/play/GamePanel.h"
#include "game/play/LevelUpPanel.h"
#include "game/play/RestartPanel.h"
#include "game/play/ResultPanels.h"
#include "game/play/ScoreRows.h"
#include "game/play/VictorPanel.h"
#include "game/scenes/HudControls.h"
#include "game/scenes/HudLayout.h"
#include "game/scenes/HudWidgets.h"
#include "game/scenes/SettingScreen.h"
#include "game/scenes/UiBuild.h"

namespace {

using namespace HudWidgets;

// A "label: number" row of a card; returns the number's text.
engine::Text* ScoreRow(Transform* card, const std::string& name, float y, const std::string& label) {
    // The label's box ends at x = -150 + 180 = 30 and the number's starts at 210 - 160 = 50, so
    // the two texts meet across a 20-unit gap.
    TextBox(name + "Label", card, kCentre, {-150, y}, {360, 70}, label, 42, kInk, TextAnchor::MiddleRight);
    return TextBox(name, card, kCentre, {210, y}, {320, 70}, "0", 48, kRed, TextAnchor::MiddleLeft, true);
}

Transform* BuildTopBand(Transform* canvas, GamePanel* hud) {
    RectTransform* band = Box("TopBand", canvas, kTopLeft, {0, 0}, {1080, kTopBandHeight});
    Picture(band, "square", kBand, false);
    // Rows run down from the band's top edge by negative y: the score takes 24 to 100, the best
    // score 104 to 156 and the level 160 to 212.
    Transform* top = band->transform();
    // Caption and number share this one text, so an update has to write both. The best score has a
    // separate label, and its text holds the number alone.
    hud->scoreText = TextBox("ScoreText", top, kTopLeft, {50, -24}, {600, 76}, "当前积分0", 52, Color::white(),
                             TextAnchor::MiddleLeft, true);
    TextBox("HighestScoreLabel", top, kTopLeft, {50, -104}, {180, 52}, "最高积分", 36, kGold, TextAnchor::MiddleLeft);
    hud->highestScoreText =
        TextBox("HighestScoreText", top, kTopLeft, {235, -104}, {300, 52}, "0", 40, kGold, TextAnchor::MiddleLeft, true);
    TextBox("LevelLabel", top, kTopLeft, {50, -160}, {90, 52}, "Lv.", 36, Color::white(), TextAnchor::MiddleLeft, true);
    hud->levelTxt = TextBox("LevelTxt", top, kTopLeft, {120, -160}, {90, 52}, "1", 40, Color::white(),
                            TextAnchor::MiddleLeft, true);
    // Centred on the level row: -168 - 18 and -160 - 26 both give -186.
    RectTransform* bar = Box("LevelBar", top, kTopLeft, {215, -168}, {430, 36});
    Picture(bar, "panel_bg", kBarBack, false);
    hud->levelProcess = Picture(Stretch("LevelProcess", bar->transform()), "panel_bg", kBarFill, false);
    // Filled shows a share of the picture while the rectangle keeps the bar's full size; the
    // amount 0 below starts it empty.
    hud->levelProcess->type = engine::Image::Type::Filled;
    hud->levelProcess->fillMethod = engine::Image::FillMethod::Horizontal;
    hud->levelProcess->SetFillAmount(0);

    RectTransform* chip = Box("Balance", top, kTopRight, {-40, -24}, {360, 92});
    Picture(chip, "panel_bg", kChip, false);
    TextBox("Yuan", chip->transform(), {0, 0.5f}, {24, 0}, {70, 80}, "¥", 52, kRed, TextAnchor::MiddleLeft, true);
    hud->moneyTxt = TextBox("MoneyTxt", chip->transform(), {0, 0.5f}, {90, 0}, {200, 80}, "0", 46, kRed,
                            TextAnchor::MiddleLeft, true);
    TextBox("YuanUnit", chip->transform(), {1, 0.5f}, {-20, 0}, {60, 80}, "元", 36, kInk, TextAnchor::MiddleRight);
    return top;
}

void BuildPanels(Transform* container, GamePanel* hud) {
    // PanelCard sets hud->defeatPanel through its first argument, so it must run before the
    // AddComponent that follows. `card` is reused for each panel, so keep every panel's widgets
    // between its own PanelCard call and the next.
    Transform* card = PanelCard(hud->defeatPanel, "DefeatPanel", container, 760);
    auto* defeat = hud->defeatPanel->AddComponent<DefeatPanel>();
    Title(card, 260, "游戏结束");
    TextBox("Reason", card, kCentre, {0, 170}, {780, 60}, "箱子已经满了", 38, kQuiet, TextAnchor::MiddleCenter);
    defeat->scoreTxt = ScoreRow(card, "ScoreTxt", 60, "本局积分");
    defeat->highScoreTxt = ScoreRow(card, "HighScoreTxt", -40, "最高积分");
    // This panel's only button; unlike the three panels below, it has no close button.
    defeat->restartBtn = TextButton("DefeatRestartBtn", card, {0, -240}, {460, 130}, "重新开始", kButton, kButtonFont);

    card = PanelCard(hud->restartPanel, "RestartPanel", container, 820);
    auto* restart = hud->restartPanel->AddComponent<RestartPanel>();
    Title(card, 290, "重新开始");
    TextBox("Hint", card, kCentre, {0, 190}, {780, 60}, "观看视频后重新开始一局", 38, kQuiet, TextAnchor::MiddleCenter);
    restart->scoreTxt = ScoreRow(card, "ScoreTxt", 80, "本局积分");
    restart->highScoreTxt = ScoreRow(card, "HighScoreTxt", -20, "最高积分");
    // The field goes on under this panel: its rows follow the score.
    auto* restartRows = hud->restartPanel->AddComponent<ScoreRows>();
    // ScoreRows and RestartPanel point at the same two texts, so the last one to write decides
    // what shows.
    restartRows->scoreTxt = restart->scoreTxt;
    restartRows->highScoreTxt = restart->highScoreTxt;
    restart->okBtn = TextButton("RestartOkBtn", card, {170, -250}, {320, 130}, "确定", kButton, kButtonFont);
    restart->closeBtn = TextButton("RestartCloseBtn", card, {-170, -250}, {320, 130}, "取消", kQuiet, kButtonFont);
    // Only the close button is wired here; okBtn is just handed to RestartPanel.
    ClosesBy(hud->restartPanel, restart->closeBtn);

    card = PanelCard(hud->victorPanel, "VictorPanel", container, 760);
    auto* victor = hud->victorPanel->AddComponent<VictorPanel>();
    hud->victorPanel->AddComponent<PopIn>()->card = card;
    Title(card, 250, "恭喜达成目标！");
    victor->scoreTxt = ScoreRow(card, "ScoreTxt", 90, "本局积分");
    victor->highScoreTxt = ScoreRow(card, "HighScoreTxt", -10, "最高积分");
    // The field goes on under this panel: its rows follow the score.
    auto* victorRows = hud->victorPanel->AddComponent<ScoreRows>();
    victorRows->scoreTxt = victor->scoreTxt;
    victorRows->highScoreTxt = victor->highScoreTxt;
    victor->continueBtn =
        TextButton("VictorContinueBtn", card, {0, -230}, {460, 130}, "继续游戏", kButton, kButtonFont);
    // 760 repeats the card height given to PanelCard, so change both together; the level-up panel
    // does the same with 700.
    victor->closeBtn = CloseCross("VictorCloseBtn", card, 760);
    ClosesBy(hud->victorPanel, victor->closeBtn);

    card = PanelCard(hud->levelUpPanel, "LevelUpPanel", container, 700);
    auto* levelUp = hud->levelUpPanel->AddComponent<LevelUpPanel>();
    Title(card, 220, "升级啦！");
    levelUp->levelNum = TextBox("LevelNum", card, kCentre, {0, 40}, {780, 160}, "Lv.1", 110, kButton,
                                TextAnchor::MiddleCenter, true);
    levelUp->continueBtn = TextButton("LevelUpContinueBtn", card, {0, -200}, {460, 130}, "继续", kButton, kButtonFont);
    levelUp->closeBtn = CloseCross("LevelUpCloseBtn", card, 700);
    ClosesBy(hud->levelUpPanel, levelUp->closeBtn);
}

}  // namespace

GameHud BuildGameHud(engine::Vec3 targetAt, engine::Vec3 nextAt, float cameraSize) {
    GameHud built;
    // BuildGameScene looks this object up by the name "GamePanel" to attach the hand hint.
    engine::Canvas* canvas = engine::Canvas::Create("GamePanel", 0);
    Transform* root = canvas->transform();
    // The fields are filled in step by step below, which works because scenes are built before any
    // canvas wakes.
    auto* hud = canvas->gameObject()->AddComponent<GamePanel>();
    canvas->gameObject()->AddComponent<ResultPanels>();
    Transform* topBand = BuildTopBand(root, hud);

    // The target ball and the next ball's preview are drawn in the world, side by side; each
    // has its caption above it, in canvas units.
    const float unitsPerWorld = engine::Screen::kReferenceHeight / (2 * cameraSize);
    const auto caption = [&](const char* name, engine::Vec3 world, const char* text) {
        // Takes the camera as centred on the world origin. With cameraSize 5.4 a world unit is
        // 2160 / 10.8 = 200 canvas units, so a ball at (1.85, 3.45) lands at x = 540 + 370 = 910
        // and y = 1080 + 690 = 1770. The caption, 160 wide, then starts at 830.
        const Vec2 at{engine::Screen::kReferenceWidth / 2.f + world.x * unitsPerWorld,
                      engine::Screen::kReferenceHeight / 2.f + world.y * unitsPerWorld};
        TextBox(name, root, kBottomLeft, {at.x - 80, at.y + kBallCaptionRise}, {160, 50}, text, 34, kGold,
                TextAnchor::MiddleCenter, true);
    };
    caption("TargetLabel", targetAt, "目标");
    caption("NextLabel", nextAt, "下一个");

    BuildHudControls(root, topBand, hud);

    RectTransform* panels = Stretch("Panels", root);
    built.otherPanel = panels->gameObject();
    BuildPanels(panels->transform(), hud);
    built.dialogs = BuildRewardDialogs(panels->transform(), hud);
    BuildMoneyFlight(root, hud);
    built.settingPanel = BuildSettingPanel(hud);

    RectTransform* toast = Box("Toast", root, kCentre, {0, -200}, {820, 120});
    Picture(toast, "panel_bg", kToast, false);
    built.tipText = Label(Stretch("TipText", toast->transform()), "", 40, Color::white());
    built.tipWindow = toast->gameObject();
    // The scene adds more panels to this canvas after this function returns; an order of its own
    // keeps the toast above them.
    UiBuild::OwnLayer(built.tipWindow, UiBuild::kToastOrder);
    built.tipWindow->SetActive(false);

    // Stands outside the canvas. BuildGameScene sets its `fram` after this returns.
    built.screen = GameObject::Create("ScreenControll")->AddComponent<ScreenControll>();
    return built;
}
