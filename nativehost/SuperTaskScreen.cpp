/*
 * Builds an overlay canvas once in Awake and keeps references to the parts that change; Refresh
 * then copies the host's current task sheet into them. Without a sheet the canvas is hidden; with
 * one, the rows, the note and the receive button follow from its task list, note and received
 * flag. The buttons just call back into the host, so the state stays there and Refresh has to run
 * after it changes.
 */
#include "nativehost/SuperTaskScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "nativehost/DesktopHost.h"
#include "nativehost/HostOverlay.h"

namespace nativehost {
namespace {
constexpr engine::Color kRow = engine::Color::Hex(0xFFEFD2);
constexpr engine::Vec2 kCardMin{0.08f, 0.33f}, kCardMax{0.92f, 0.7f};
// Under open tasks, when the host has nothing to add.
constexpr const char* kHint = "完成全部任务即可领取超级红包";
}  // namespace

// A panel of the game's own look: cream card, red title, the open tasks on rows of their own,
// an orange "领取" and the grey cross in the card's corner.
void SuperTaskScreen::Awake() {
    engine::Canvas* canvas = HostOverlay::Create("HostTaskScreen", kSortingOrder, HostOverlay::kDim);
    engine::Transform* root = canvas->transform();
    engine::Transform* card = HostOverlay::AddCard("Card", root, kCardMin, kCardMax, HostOverlay::kCard)->transform();
    engine::Text* title = HostOverlay::AddLabel("Title", card, "超级红包任务", 68, {0, 0.84f}, {1, 0.96f});
    title->color = HostOverlay::kRed;
    title->bold = true;
    for (int i = 0; i < kRows; ++i) {
        // Rows are 0.12 high and start 0.135 apart: row 0 spans 0.66 to 0.78 and row 2 spans 0.39
        // to 0.51, which leaves the note's band, 0.27 to 0.37, free.
        const float top = 0.78f - 0.135f * static_cast<float>(i);
        _rowBacks[i] = HostOverlay::AddCard("RowBack" + std::to_string(i), card, {0.06f, top - 0.12f}, {0.94f, top}, kRow)
                           ->gameObject();
        engine::Text* row = HostOverlay::AddLabel("Task" + std::to_string(i), card, "", 44, {0.06f, top - 0.12f},
                                                  {0.94f, top});
        row->color = HostOverlay::kInk;
        _rows[i] = row;
    }
    _note = HostOverlay::AddLabel("Note", card, "", 40, {0.05f, 0.27f}, {0.95f, 0.37f});
    // Both handlers hold the host weakly, so the screen does not keep it alive and a click after
    // it is gone does nothing.
    HostOverlay::AddButton("Receive", root, {0.5f, 0.382f}, {420, 110}, "领取", HostOverlay::kAction, [host = _host] {
        if (auto h = host.lock()) h->ReceiveSuperRedEnvelope();
    });
    _receive = root->Find("Receive")->gameObject();
    HostOverlay::AddButton("Close", root, {kCardMax.x - 70.f / 1080, kCardMax.y - 70.f / 2160}, {84, 84}, "×",
                           HostOverlay::kQuiet, [host = _host] {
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
        // Equality means the back is in the wrong state, visible behind an empty row or hidden
        // behind a filled one, so SetActive runs just on a change.
        if (engine::GameObject* back = _rowBacks[i].Get(); back && back->activeSelf() == row->text.empty())
            back->SetActive(!row->text.empty());
    }
    if (engine::Text* note = _note.Get()) {
        const bool hint = sheet->note.empty() && !sheet->tasks.empty();
        note->text = hint ? kHint : sheet->note;
        note->color = hint ? HostOverlay::kQuiet : HostOverlay::kRed;
    }
    if (engine::GameObject* receive = _receive.Get()) {
        // The reward is offered once no task is open, and withdrawn when the sheet says it was
        // received.
        const bool offered = sheet->tasks.empty() && !sheet->received;
        if (receive->activeSelf() != offered) receive->SetActive(offered);
    }
}

void SuperTaskScreen::OnDestroy() {
    // The canvas is an overlay that Awake created, so it has to be destroyed along with this
    // component.
    if (engine::Canvas* canvas = _canvas.Get()) engine::Object::Destroy(canvas->gameObject());
}

}  // namespace nativehost
