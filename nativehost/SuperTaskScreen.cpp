#include "nativehost/SuperTaskScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "nativehost/DesktopHost.h"
#include "nativehost/HostOverlay.h"

namespace nativehost {
namespace {
constexpr engine::Color kDim{0, 0, 0, 0.6f};
constexpr engine::Color kCard{1, 0.95f, 0.9f, 1};
constexpr engine::Color kRed{0.8f, 0.16f, 0.12f, 1};
constexpr engine::Color kInk{0.15f, 0.15f, 0.15f, 1};
constexpr engine::Vec2 kButtonSize{280, 120};
}  // namespace

void SuperTaskScreen::Awake() {
    engine::Canvas* canvas = HostOverlay::Create("HostTaskScreen", kSortingOrder, kDim);
    engine::Transform* root = canvas->transform();
    engine::Transform* card = HostOverlay::AddBox("Card", root, {0.08f, 0.3f}, {0.92f, 0.72f}, kCard)->transform();
    HostOverlay::AddLabel("Title", card, "超级红包任务", 72, {0, 0.82f}, {1, 0.96f})->color = kRed;
    for (int i = 0; i < kRows; ++i) {
        const float top = 0.76f - 0.13f * static_cast<float>(i);
        engine::Text* row = HostOverlay::AddLabel("Task" + std::to_string(i), card, "", 46, {0.05f, top - 0.11f},
                                                  {0.95f, top});
        row->color = kInk;
        _rows[i] = row;
    }
    engine::Text* note = HostOverlay::AddLabel("Note", card, "", 44, {0.05f, 0.26f}, {0.95f, 0.36f});
    note->color = kRed;
    _note = note;
    HostOverlay::AddButton("Receive", root, {0.5f, 0.39f}, kButtonSize, "领取", [host = _host] {
        if (auto h = host.lock()) h->ReceiveSuperRedEnvelope();
    });
    _receive = root->Find("Receive")->gameObject();
    HostOverlay::AddButton("Close", root, {0.78f, 0.75f}, {200, 110}, "关闭", [host = _host] {
        if (auto h = host.lock()) h->CloseTaskScreen();
    });
    _canvas = canvas;
}

void SuperTaskScreen::Refresh() {
    const std::shared_ptr<DesktopHost> host = _host.lock();
    engine::Canvas* canvas = _canvas.Get();
    if (!host || !canvas) return;
    const std::optional<DesktopHost::TaskSheet>& sheet = host->TaskScreen();
    if (canvas->gameObject()->activeSelf() != sheet.has_value()) canvas->gameObject()->SetActive(sheet.has_value());
    if (!sheet) return;
    for (int i = 0; i < kRows; ++i) {
        engine::Text* row = _rows[i].Get();
        if (!row) continue;
        const size_t index = static_cast<size_t>(i);
        if (sheet->tasks.empty())
            row->text = i == 0 ? "所有任务已完成" : "";
        else
            row->text = index < sheet->tasks.size() ? sheet->tasks[index].caption : "";
    }
    if (engine::Text* note = _note.Get()) note->text = sheet->note;
    if (engine::GameObject* receive = _receive.Get()) {
        const bool offered = sheet->tasks.empty() && !sheet->received;
        if (receive->activeSelf() != offered) receive->SetActive(offered);
    }
}

void SuperTaskScreen::OnDestroy() {
    if (engine::Canvas* canvas = _canvas.Get()) engine::Object::Destroy(canvas->gameObject());
}

}  // namespace nativehost
