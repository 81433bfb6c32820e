#include "nativehost/HostScreens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "nativehost/DesktopHost.h"
#include "nativehost/HostOverlay.h"

namespace nativehost {
namespace {

constexpr engine::Color kDim{0, 0, 0, 0.6f};
constexpr engine::Color kCard{0.97f, 0.97f, 0.97f, 1};
constexpr engine::Color kInk{0.15f, 0.15f, 0.15f, 1};
constexpr engine::Color kGrey{0.7f, 0.7f, 0.7f, 1};
constexpr engine::Vec2 kButtonSize{240, 110};

// A shake of strength 70 (a merge) moves the camera by up to 0.14 world units.
constexpr float kShakeUnitsPerStrength = 0.002f;
constexpr float kShakeSeconds = 0.25f;
// The native placeholder is this tall, as a fraction of the screen.
constexpr float kNativeAdHeight = 0.18f;

void Show(const engine::Ref<engine::Canvas>& overlay, bool shown) {
    engine::Canvas* canvas = overlay.Get();
    if (canvas && canvas->gameObject()->activeSelf() != shown) canvas->gameObject()->SetActive(shown);
}

}  // namespace

void HostScreens::Awake() {
    BuildNativeAd();
    BuildCardAd();
    BuildVideo();
    BuildQuitConfirm();
}

void HostScreens::BuildVideo() {
    engine::Canvas* canvas =
        HostOverlay::Create("HostVideoOverlay", HostOverlay::kVideoOrder, {0.05f, 0.05f, 0.06f, 1});
    engine::Transform* root = canvas->transform();
    HostOverlay::AddLabel("Title", root, "视频广告", 96, {0, 0.55f}, {1, 0.65f});
    HostOverlay::AddLabel("Hint", root, "看完视频即可获得奖励", 48, {0, 0.45f}, {1, 0.52f})->color = kGrey;
    _countdown = HostOverlay::AddLabel("Countdown", root, "", 56, {0.7f, 0.9f}, {0.95f, 0.97f});
    HostOverlay::AddButton("Close", root, {0.15f, 0.935f}, kButtonSize, "关闭", [host = _host] {
        if (auto h = host.lock()) h->CloseVideo();
    });
    _video = canvas;
}

void HostScreens::BuildCardAd() {
    engine::Canvas* canvas = HostOverlay::Create("HostCardAdOverlay", HostOverlay::kCardAdOrder, kDim);
    engine::Transform* card =
        HostOverlay::AddBox("Card", canvas->transform(), {0.1f, 0.3f}, {0.9f, 0.7f}, kCard)->transform();
    HostOverlay::AddLabel("Title", card, "广告", 96, {0, 0.45f}, {1, 0.65f})->color = kInk;
    HostOverlay::AddLabel("Hint", card, "插屏广告", 48, {0, 0.3f}, {1, 0.42f})->color = kInk;
    HostOverlay::AddButton("Close", canvas->transform(), {0.8f, 0.73f}, kButtonSize, "关闭", [host = _host] {
        if (auto h = host.lock()) h->CloseCardAd();
    });
    _cardAd = canvas;
}

void HostScreens::BuildNativeAd() {
    engine::Canvas* canvas =
        HostOverlay::Create("HostNativeAdOverlay", HostOverlay::kNativeAdOrder, engine::Color::clear());
    engine::RectTransform* box =
        HostOverlay::AddBox("Ad", canvas->transform(), {0.1f, 0.22f}, {0.9f, 0.4f}, {0.86f, 0.88f, 0.92f, 0.95f});
    box->gameObject()->GetComponent<engine::Image>()->raycastTarget = false;
    HostOverlay::AddLabel("Title", box->transform(), "原生广告", 56)->color = kInk;
    _nativeAdBox = box;
    _nativeAd = canvas;
}

void HostScreens::BuildQuitConfirm() {
    engine::Canvas* canvas = HostOverlay::Create("HostQuitConfirm", HostOverlay::kQuitConfirmOrder, kDim);
    engine::Transform* root = canvas->transform();
    engine::Transform* box = HostOverlay::AddBox("Box", root, {0.12f, 0.4f}, {0.88f, 0.6f}, kCard)->transform();
    HostOverlay::AddLabel("Question", box, "确定要退出游戏吗？", 56, {0, 0.55f}, {1, 0.9f})->color = kInk;
    HostOverlay::AddButton("Stay", root, {0.3f, 0.44f}, kButtonSize, "取消", [host = _host] {
        if (auto h = host.lock()) h->AnswerQuitConfirm(false);
    });
    HostOverlay::AddButton("Quit", root, {0.7f, 0.44f}, kButtonSize, "退出", [host = _host] {
        if (auto h = host.lock()) h->AnswerQuitConfirm(true);
    });
    _quitConfirm = canvas;
}

void HostScreens::Refresh() {
    const std::shared_ptr<DesktopHost> host = _host.lock();
    if (!host) return;
    Show(_video, host->VideoShowing());
    if (engine::Text* countdown = _countdown.Get())
        countdown->text = std::to_string(static_cast<int>(std::ceil(host->VideoSecondsLeft()))) + " 秒";
    Show(_cardAd, host->CardAdShowing());
    // The game's number is where the placeholder's top edge sits, in percent of the screen's height.
    if (engine::RectTransform* box = _nativeAdBox.Get(); box && host->NativeAd()) {
        const float top = std::clamp(static_cast<float>(*host->NativeAd()) / 100.f, kNativeAdHeight, 1.f);
        box->SetAnchors({0.1f, top - kNativeAdHeight}, {0.9f, top});
    }
    Show(_nativeAd, host->NativeAd().has_value());
    Show(_quitConfirm, host->QuitConfirmShowing());
}

void HostScreens::Shake(float strength) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    _shake.Kill(true);  // back to the rest position first, so shakes never drift the camera
    _shake = engine::Tweens::DOShakePosition(camera->transform(), kShakeSeconds, strength * kShakeUnitsPerStrength, 20)
                 .SetUpdate(true);
}

void HostScreens::Update() {
    const std::shared_ptr<DesktopHost> host = _host.lock();
    if (!host) return;
    host->Tick(engine::Time::unscaledDeltaTime());
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) host->BackPressed();
    Refresh();
}

void HostScreens::OnDestroy() {
    _shake.Kill(true);
    for (const auto* overlay : {&_video, &_cardAd, &_nativeAd, &_quitConfirm})
        if (engine::Canvas* canvas = overlay->Get()) engine::Object::Destroy(canvas->gameObject());
}

}  // namespace nativehost
