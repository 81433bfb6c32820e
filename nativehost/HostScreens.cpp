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

constexpr engine::Color kVideoBack = engine::Color::Hex(0x10162A);
constexpr engine::Color kOnDark = engine::Color::Hex(0x8A93AD);
constexpr engine::Color kFaint = engine::Color::Hex(0xFFFFFF, 0.14f);
constexpr engine::Vec2 kButtonSize{300, 110};
constexpr engine::Vec2 kCrossSize{84, 84};

// A shake of strength 70 (a merge) moves the camera by up to 0.14 world units.
constexpr float kShakeUnitsPerStrength = 0.002f;
constexpr float kShakeSeconds = 0.25f;
// The native advert is a strip this tall, as a fraction of the screen, under the game's number
// for its top edge: at "40" it fills the lower part of the credited panel's card, clear of its
// close button above and of its rounded bottom edge below.
constexpr float kNativeAdHeight = 0.075f;
constexpr float kNativeAdLeft = 0.15f, kNativeAdRight = 0.85f;
// The card advert sits inside the panel that asked for it (the credited panel's card spans
// 0.10 … 0.90 of the width and 0.31 … 0.73 of the height), never over that panel's edges.
constexpr engine::Vec2 kCardAdMin{0.16f, 0.36f}, kCardAdMax{0.84f, 0.66f};

// Where a cross of kCrossSize sits inside the top right corner of a card ending at `max`.
engine::Vec2 CrossAnchor(engine::Vec2 max) {
    constexpr float kInset = 70;
    return {max.x - kInset / 1080, max.y - kInset / 2160};
}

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

// The rewarded video: a full-screen card of its own with a ring that empties as the seconds run
// out, a bar that fills, and a close that ends it early without the reward.
void HostScreens::BuildVideo() {
    engine::Canvas* canvas = HostOverlay::Create("HostVideoOverlay", HostOverlay::kVideoOrder, kVideoBack);
    engine::Transform* root = canvas->transform();
    HostOverlay::AddButton("Close", root, {0.13f, 0.955f}, {200, 84}, "关闭", kFaint, [host = _host] {
        if (auto h = host.lock()) h->CloseVideo();
    });
    HostOverlay::AddLabel("CloseHint", root, "提前关闭不发放奖励", 28, {0, 0.905f}, {0.26f, 0.93f})->color = kOnDark;

    engine::Text* title = HostOverlay::AddLabel("Title", root, "模拟激励视频", 68, {0, 0.76f}, {1, 0.81f});
    title->color = engine::Color::white();
    title->bold = true;
    HostOverlay::AddPicture("RingTrack", root, "ring", {0.5f, 0.6f}, {460, 460}, kFaint);
    engine::Image* ring = HostOverlay::AddPicture("Ring", root, "ring", {0.5f, 0.6f}, {460, 460}, HostOverlay::kGold);
    ring->type = engine::Image::Type::Filled;
    ring->fillMethod = engine::Image::FillMethod::Radial360;
    ring->fillOrigin = 2;  // from the top, as a clock runs
    _videoRing = ring;
    engine::Text* countdown = HostOverlay::AddLabel("Countdown", root, "", 100, {0.25f, 0.57f}, {0.75f, 0.63f});
    countdown->color = engine::Color::white();
    _countdown = countdown;

    HostOverlay::AddLabel("Hint", root, "倒计时结束即发放奖励", 46, {0, 0.4f}, {1, 0.44f})->color = HostOverlay::kGold;
    HostOverlay::AddLabel("Honest", root, "这是模拟的激励视频，不含真实广告内容", 32, {0, 0.355f}, {1, 0.385f})->color =
        kOnDark;
    engine::Image* track = HostOverlay::AddPicture("Track", root, "square", {0.5f, 0.3f}, {860, 14}, kFaint);
    engine::Image* bar = HostOverlay::AddPicture("Bar", track->transform(), "square", {0.5f, 0.5f}, {0, 0},
                                                 HostOverlay::kGold);
    engine::RectTransform* barRect = bar->gameObject()->GetComponent<engine::RectTransform>();
    barRect->SetAnchors({0, 0}, {1, 1});
    barRect->SetSizeDelta({0, 0});
    bar->type = engine::Image::Type::Filled;
    bar->SetFillAmount(0);
    _videoBar = bar;
    _video = canvas;
}

// The interstitial: a tagged card inside the panel that asked for it, its cross in its corner.
void HostScreens::BuildCardAd() {
    engine::Canvas* canvas = HostOverlay::Create("HostCardAdOverlay", HostOverlay::kCardAdOrder, HostOverlay::kDim);
    engine::Transform* card =
        HostOverlay::AddCard("Card", canvas->transform(), kCardAdMin, kCardAdMax, engine::Color::white())->transform();
    HostOverlay::AddAdTag(card);
    HostOverlay::AddAdArt(card, {0.08f, 0.3f}, {0.92f, 0.8f}, 250);
    engine::Text* title = HostOverlay::AddLabel("Title", card, "插屏广告位", 50, {0, 0.16f}, {1, 0.27f});
    title->color = HostOverlay::kInk;
    title->bold = true;
    HostOverlay::AddLabel("Hint", card, "测试替身，不含真实广告", 30, {0, 0.07f}, {1, 0.15f})->color = HostOverlay::kQuiet;
    HostOverlay::AddButton("Close", canvas->transform(), CrossAnchor(kCardAdMax), kCrossSize, "×", HostOverlay::kQuiet,
                           [host = _host] {
                               if (auto h = host.lock()) h->CloseCardAd();
                           });
    _cardAd = canvas;
}

// The native advert: a tagged strip over the lower part of the credited panel's card. Nothing
// of it takes the pointer, so the panel's buttons keep working.
void HostScreens::BuildNativeAd() {
    engine::Canvas* canvas =
        HostOverlay::Create("HostNativeAdOverlay", HostOverlay::kNativeAdOrder, engine::Color::clear());
    engine::RectTransform* box = HostOverlay::AddCard("Ad", canvas->transform(), {kNativeAdLeft, 0.4f - kNativeAdHeight},
                                                      {kNativeAdRight, 0.4f}, engine::Color::Hex(0xF3F6FB));
    engine::Transform* ad = box->transform();
    HostOverlay::AddAdTag(ad);
    HostOverlay::AddAdArt(ad, {0.76f, 0.12f}, {0.97f, 0.88f}, 110);
    engine::Text* title = HostOverlay::AddLabel("Title", ad, "原生广告位", 40, {0.04f, 0.1f}, {0.74f, 0.52f});
    title->color = HostOverlay::kInk;
    title->bold = true;
    title->alignment = engine::TextAnchor::MiddleLeft;
    engine::Text* hint = HostOverlay::AddLabel("Hint", ad, "测试替身，不含真实广告", 26, {0.31f, 0.55f}, {0.74f, 0.9f});
    hint->color = HostOverlay::kQuiet;
    hint->alignment = engine::TextAnchor::MiddleLeft;
    _nativeAdBox = box;
    _nativeAd = canvas;
}

void HostScreens::BuildQuitConfirm() {
    engine::Canvas* canvas = HostOverlay::Create("HostQuitConfirm", HostOverlay::kQuitConfirmOrder, HostOverlay::kDim);
    engine::Transform* root = canvas->transform();
    engine::Transform* box = HostOverlay::AddCard("Box", root, {0.12f, 0.4f}, {0.88f, 0.6f}, HostOverlay::kCard)->transform();
    engine::Text* question = HostOverlay::AddLabel("Question", box, "确定要退出游戏吗？", 56, {0, 0.55f}, {1, 0.9f});
    question->color = HostOverlay::kInk;
    question->bold = true;
    HostOverlay::AddButton("Stay", root, {0.31f, 0.445f}, kButtonSize, "取消", HostOverlay::kQuiet, [host = _host] {
        if (auto h = host.lock()) h->AnswerQuitConfirm(false);
    });
    HostOverlay::AddButton("Quit", root, {0.69f, 0.445f}, kButtonSize, "退出", HostOverlay::kAction, [host = _host] {
        if (auto h = host.lock()) h->AnswerQuitConfirm(true);
    });
    _quitConfirm = canvas;
}

void HostScreens::Refresh() {
    const std::shared_ptr<DesktopHost> host = _host.lock();
    if (!host) return;
    // A video's length is what is left of it when it first shows.
    const float left = host->VideoSecondsLeft();
    if (host->VideoShowing() && !_videoLength) _videoLength = left;
    if (!host->VideoShowing()) _videoLength.reset();
    Show(_video, host->VideoShowing());
    if (engine::Text* countdown = _countdown.Get())
        countdown->text = std::to_string(static_cast<int>(std::ceil(left))) + " 秒";
    const float share = _videoLength && *_videoLength > 0 ? std::clamp(left / *_videoLength, 0.f, 1.f) : 1.f;
    if (engine::Image* ring = _videoRing.Get()) ring->SetFillAmount(share);
    if (engine::Image* bar = _videoBar.Get()) bar->SetFillAmount(1 - share);
    Show(_cardAd, host->CardAdShowing());
    // The game's number is where the placeholder's top edge sits, in percent of the screen's height.
    if (engine::RectTransform* box = _nativeAdBox.Get(); box && host->NativeAd()) {
        const float top = std::clamp(static_cast<float>(*host->NativeAd()) / 100.f, kNativeAdHeight, 1.f);
        box->SetAnchors({kNativeAdLeft, top - kNativeAdHeight}, {kNativeAdRight, top});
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
