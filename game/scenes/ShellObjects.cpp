#include "game/scenes/ShellObjects.h"

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/RoutineTicker.h"
#include "game/foundation/StaticUtilities.h"
#include "game/scenes/HudLayout.h"
#include "game/scenes/ShellUi.h"
#include "game/shell/AudioManager.h"
#include "game/shell/LevelLoader.h"
#include "game/shell/SceneTransitionManager.h"
#include "game/shell/UIButton.h"
#include "game/shell/UiManager.h"
#include "game/shell/VolumeSlider.h"

using namespace ShellUi;

namespace {

// Drawing order of the shell's canvases: the scenes' own canvases (0), the windows and the pause
// button above them, the loading cover above everything the game draws (the host's screens lie
// higher still).
constexpr int kWindowsOrder = 10;
constexpr int kCoverOrder = 500;

constexpr Color kCoverColor = Color::Hex(0xFFC53D);

// Three number balls in a row: the game's mark, on the logo and on the cover.
void Emblem(Transform* parent, float y) {
    NumberBall(parent, {-170, y}, 140, 2);
    NumberBall(parent, {0, y}, 170, 4);
    NumberBall(parent, {190, y}, 200, 8);
}

// The cover rests one screen width to the right; it enters from there and leaves to the left.
void BuildCover() {
    engine::Canvas* canvas = engine::Canvas::Create("LoadingScreen", kCoverOrder);
    auto* transition = canvas->gameObject()->AddComponent<SceneTransitionManager>();
    RectTransform* cover = Stretch("LoadingCover", canvas->transform());
    Picture(cover, "square", kCoverColor, true);
    cover->SetAnchoredPosition({static_cast<float>(engine::Screen::kReferenceWidth), 0});
    Emblem(cover->transform(), 160);
    Label(Box("Title", cover->transform(), kCentre, {0, -40}, {900, 200}), "Pellix", 150, kNight,
          engine::TextAnchor::MiddleCenter, true);
    Label(Box("Loading", cover->transform(), kCentre, {0, -190}, {900, 80}), "加载中…", 48, kInk);
    transition->loadingScreenTransform = cover->transform();
}

// A round slate button with the two bars of a pause sign.
UIButton* PauseButton(Transform* canvas) {
    UIButton* button = Button("PauseButton", canvas, {0, 0}, {88, 88}, "", Color::Hex(0x5B6B8C, 0.9f));
    auto* rect = button->GetComponent<RectTransform>();
    rect->SetAnchors(kTopRight, kTopRight);
    rect->SetPivot(kTopRight);
    rect->SetAnchoredPosition({-40, -(kTopBandHeight - 88)});  // the top band's lower right corner
    for (float x : {-13.f, 13.f})
        Picture(Box("Bar", rect->transform(), kCentre, {x, 0}, {12, 40}), "square", Color::white(), false);
    return button;
}

void BuildUiCanvas() {
    engine::Canvas* canvas = engine::Canvas::Create("UiCanvas", kWindowsOrder);
    GameObject* root = canvas->gameObject();
    auto* ui = root->AddComponent<UiManager>();
    ui->canvas = canvas->transform();
    ui->pauseButton = PauseButton(canvas->transform());
    RectTransform* logo = Stretch("Logo", canvas->transform());
    Emblem(logo->transform(), 330);
    ui->logo = logo->gameObject();
    // Made last, so every window lies above the pause button and the logo.
    ui->activeWindowsContainer = Extensions::AddRectChild(root, "ActiveWindowsContainer")->transform();
    ui->inactiveWindowsContainer = Extensions::AddRectChild(root, "InactiveWindowsContainer")->transform();
}

void BuildAudio() {
    GameObject* object = GameObject::Create("AudioManager");
    auto* mixer = object->AddComponent<engine::AudioMixer>();
    auto* audio = object->AddComponent<AudioManager>();
    // The music starts at the level its volume slider shows before one is stored.
    mixer->AddGroup("Music", audio->musicVolumeParameter,
                    StaticTools::StaticUtilities::GetLogValueForMixer(VolumeSlider::DEFAULT_LEVEL));
    mixer->AddGroup("Fx", audio->fxVolumeParameter);
    audio->mixer = mixer;
    audio->musicAudioSource = object->AddComponent<engine::AudioSource>();
    audio->musicAudioSource->outputAudioMixerGroup = "Music";
    audio->fxAudioSource = object->AddComponent<engine::AudioSource>();
    audio->fxAudioSource->outputAudioMixerGroup = "Fx";
    // The clips are read once per run; the playlist's memory of its last song lives with them.
    static const std::shared_ptr<AudioData> clips = AudioData::LoadFromFile(engine::Assets::Path("audio.json"));
    audio->audioData = clips;
}

}  // namespace

void BuildShellObjects() {
    if (!RoutineTicker::Instance()) GameObject::Create("RoutineTicker")->AddComponent<RoutineTicker>();
    if (!SceneTransitionManager::Instance()) BuildCover();
    if (!LevelLoader::Instance()) GameObject::Create("LevelLoader")->AddComponent<LevelLoader>();
    if (!UiManager::Instance()) BuildUiCanvas();
    if (!AudioManager::Instance()) BuildAudio();
}
