/*
 * Creates objects under a parent, resets their placement, mirrors animation curves and turns
 * calendar times into Unix seconds. AddChild and AddRectChild both hand over to InitializeChild,
 * which chooses the UI or the plain layout by whether the child has a RectTransform at that
 * moment.
 */
#include "game/foundation/Extensions.h"

#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"

engine::GameObject* Extensions::AddChild(engine::GameObject* parent, const std::string& templatePath) {
    engine::GameObject* child = engine::Resources::Instantiate(templatePath);
    if (child && parent) InitializeChild(parent, child);
    return child;
}

engine::GameObject* Extensions::AddRectChild(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    engine::RectTransform::Of(child);
    if (parent) InitializeChild(parent, child);
    return child;
}

void Extensions::InitializeChild(engine::GameObject* parent, engine::GameObject* child) {
    const bool isRect = child->GetComponent<engine::RectTransform>() != nullptr;
    child->transform()->SetParent(parent->transform(), !isRect);
    child->SetLayer(parent->layer());
    if (isRect) {
        InitializeRect(child);
        return;
    }
    child->transform()->SetLocalPosition({0, 0, 0});
    child->transform()->SetLocalEulerZ(0);
    child->transform()->SetLocalScale({1, 1, 1});
}

void Extensions::InitializeRect(engine::GameObject* object) {
    engine::RectTransform* rect = engine::RectTransform::Of(object);
    // Anchors on two opposite corners of the parent with no size difference make the rectangle
    // follow the parent's size.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
}

engine::AnimationCurve Extensions::Reverse(const engine::AnimationCurve& curve) {
    const auto& keys = curve.keys();
    std::vector<engine::Keyframe> reversed;
    reversed.reserve(keys.size());
    // Going from the last key to the first keeps the new times ascending: 0, 0.3 and 1 become 0,
    // 0.7 and 1. Each key's tangents swap sides and change sign because the curve is crossed the
    // other way. The mirror is around 0.5, so the curve is expected to run from 0 to 1.
    for (size_t i = keys.size(); i-- > 0;)
        reversed.push_back({1 - keys[i].time, keys[i].value, -keys[i].outTangent, -keys[i].inTangent});
    return engine::AnimationCurve(std::move(reversed));
}

int64_t Extensions::ToUnixTime(const engine::DateTime& t) {
    // Days from the civil date (proleptic Gregorian), counted from 1970-01-01.
    const int y = t.year - (t.month <= 2);
    // Integer division cuts towards zero, so negative years are shifted first to round down to
    // their 400-year era.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Years are counted from March (0) to February (11), which puts the leap day at the very end
    // of a year.
    const unsigned mp = static_cast<unsigned>(t.month + (t.month > 2 ? -3 : 9));
    const unsigned doy = (153 * mp + 2) / 5 + static_cast<unsigned>(t.day) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 moves day zero to 1970-01-01: that date has era 4 and doe
    // 135080, and 584388 + 135080 - 719468 is 0.
    const int64_t days = static_cast<int64_t>(era) * 146097 + static_cast<int64_t>(doe) - 719468;
    return days * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}
