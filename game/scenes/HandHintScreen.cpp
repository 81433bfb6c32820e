#include "game/scenes/HandHintScreen.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/play/HandHint.h"
#include "game/scenes/HudWidgets.h"

using namespace HudWidgets;

namespace {

// The fingertip sits this far under the drop point: clear of the largest held ball (radius 0.38
// world units, 76 canvas units) and its aim line's start.
constexpr float kFingertipBelow = 110;
constexpr float kOutline = 5;
constexpr Color kSkin = Color::Hex(0xFFF4E6);
constexpr Color kEdge = Color::Hex(0x3B2A20);

// One rounded piece of the hand with its dark edge, centred at `centre` of the hand's box.
void Piece(Transform* hand, const char* name, Vec2 centre, Vec2 size) {
    const Vec2 edgeSize{size.x + 2 * kOutline, size.y + 2 * kOutline};
    Picture(Box(std::string(name) + "Edge", hand, kCentre, centre, edgeSize), "panel_bg", kEdge, false);
}

void Skin(Transform* hand, const char* name, Vec2 centre, Vec2 size) {
    Picture(Box(name, hand, kCentre, centre, size), "panel_bg", kSkin, false);
}

}  // namespace

engine::GameObject* BuildHandHint(Transform* hudRoot, engine::Vec3 dropPoint, float cameraSize) {
    const float unitsPerWorld = engine::Screen::kReferenceHeight / (2 * cameraSize);
    const Vec2 drop{engine::Screen::kReferenceWidth / 2.f + dropPoint.x * unitsPerWorld,
                    engine::Screen::kReferenceHeight / 2.f + dropPoint.y * unitsPerWorld};
    // The hint's box: the hand above, the line under it.
    RectTransform* root = Box("Hand", hudRoot, kBottomLeft, {drop.x - 400, drop.y - kFingertipBelow - 330}, {800, 330});
    // Under the pop-up panels: any dialog covers it.
    if (Transform* panels = hudRoot->Find("Panels")) root->transform()->SetSiblingIndex(panels->GetSiblingIndex());
    Transform* sway = Box("HandSway", root->transform(), kTop, {0, 0}, {200, 220})->transform();
    // A pointing hand: the index finger up, the palm, the thumb to its left; edges first.
    const struct {
        const char* name;
        Vec2 centre, size;
    } pieces[] = {{"Finger", {4, 40}, {46, 140}}, {"Palm", {16, -50}, {118, 104}}, {"Thumb", {-52, -34}, {44, 76}}};
    for (const auto& p : pieces) Piece(sway, p.name, p.centre, p.size);
    for (const auto& p : pieces) Skin(sway, p.name, p.centre, p.size);
    TextBox("HandArrows", root->transform(), kTop, {0, -65}, {560, 90}, "◀                    ▶", 56, kButton,
            TextAnchor::MiddleCenter, true);
    TextBox("HandText", root->transform(), kBottom, {0, 40}, {800, 70}, "按住左右拖动，松手落下", 44, kInk,
            TextAnchor::MiddleCenter, true);

    // The binding lives beside the hint, which is hidden most of the time.
    engine::GameObject::Create("HandHint")->AddComponent<HandHint>()->swaying = sway;
    root->gameObject()->SetActive(false);
    return root->gameObject();
}
