#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiAutomation.h"
#include "support/EngineFixture.h"
#include "support/ui_DialogLayer.h"

using namespace engine;

namespace {

// A 1080 × 2160 screen (scale 1): canvas units are screen pixels, the canvas centre is (540, 1080).
// Widgets are placed by where their centre would be if their parent sat on the canvas centre.
class Pointer : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Input::Reset();
        canvas = Canvas::Create("Canvas");
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Input::Reset();
    }
    template <class W = Button>
    W* Widget(const std::string& name, Transform* parent, Vec2 centre, Vec2 size = {200, 100}) {
        RectTransform* rt = RectTransform::Create(name, parent);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(centre - Vec2{540, 1080});  // from the parent's centre
        rt->gameObject()->AddComponent<Image>();
        return rt->gameObject()->AddComponent<W>();
    }
    void Press(Vec2 at) {
        Input::InjectPointerDown(at);
        Frame();
    }
    void Release(Vec2 at) {
        Input::InjectPointerUp(at);
        Frame();
    }
    Canvas* canvas = nullptr;
};

TEST_F(Pointer, RaycastFindsTheTopWidgetAndPassesThroughNonBlockingGroups) {
    Button* below = Widget("below", canvas->transform(), {540, 1080});
    Button* above = Widget("above", canvas->transform(), {560, 1080});  // a later sibling: on top
    auto hitOf = [](Vec2 p) { return EventSystem::HandlerFor(EventSystem::RaycastTop(p)); };
    EXPECT_EQ(hitOf({550, 1080}), above);
    EXPECT_EQ(hitOf({445, 1080}), below);  // only the lower one reaches there
    EXPECT_EQ(hitOf({100, 100}), nullptr);

    CanvasGroup* group = above->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(hitOf({550, 1080}), below);

    // A canvas of a higher order lies on top; lowered below this one, it no longer does.
    Canvas* overlay = Canvas::Create("Overlay", 10);
    Button* popup = Widget("popup", overlay->transform(), {540, 1080});
    EXPECT_EQ(hitOf({550, 1080}), popup);
    overlay->SetSortingOrder(-1);
    EXPECT_EQ(hitOf({550, 1080}), below);

    // A child hidden by its parent's mask cannot be hit where it is hidden.
    RectTransform* frame = RectTransform::Create("frame", canvas->transform());
    frame->SetSizeDelta({100, 100});
    frame->SetAnchoredPosition({-340, 500});  // centre (200, 1580)
    frame->gameObject()->AddComponent<RectMask2D>();
    Button* row = Widget("row", frame->transform(), {640, 1080}, {300, 100});  // 100 right of the frame's centre
    EXPECT_FLOAT_EQ(row->transform()->position().x, 300);  // spans 150..450 across
    EXPECT_EQ(hitOf({220, 1580}), row);
    EXPECT_EQ(hitOf({400, 1580}), nullptr);
}

// A panel hidden by scaling it to 0 takes the pointer nowhere, its centre included.
TEST_F(Pointer, AWidgetScaledFlatIsNotHit) {
    Button* flat = Widget("flat", canvas->transform(), {540, 1080});
    flat->transform()->SetLocalScale({0, 0, 0});
    EXPECT_EQ(EventSystem::RaycastTop({540, 1080}), nullptr);
    flat->transform()->SetLocalScale({1, 0, 1});
    EXPECT_EQ(EventSystem::RaycastTop({540, 1080}), nullptr);
    flat->transform()->SetLocalScale({1, 1, 1});
    EXPECT_EQ(EventSystem::HandlerFor(EventSystem::RaycastTop({540, 1080})), flat);
}

TEST_F(Pointer, IsPointerOverUIObjectFollowsThePointer) {
    Widget("button", canvas->transform(), {540, 1080});
    Input::InjectPointerMove({540, 1080});
    Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverUIObject());
    Input::InjectPointerMove({540, 300});
    Frame();
    EXPECT_FALSE(EventSystem::IsPointerOverUIObject());
}

TEST_F(Pointer, AClickIsAPressAndAReleaseOverTheSameButton) {
    Button* a = Widget("a", canvas->transform(), {540, 1080});
    Button* b = Widget("b", canvas->transform(), {540, 800});
    int clicksA = 0, clicksB = 0;
    a->onClick.Subscribe([&] { ++clicksA; });
    b->onClick.Subscribe([&] { ++clicksB; });

    Press({540, 1080});
    EXPECT_TRUE(a->isPressed());
    EXPECT_EQ(clicksA, 0);  // nothing on the press itself
    Frame();
    EXPECT_LT(a->visualScale(), 1);  // held: drawn a little smaller and darker
    EXPECT_EQ(a->targetGraphic->stateTint(), a->pressedColor);
    Release({540, 1080});
    EXPECT_EQ(clicksA, 1);
    Advance(0.5);
    EXPECT_EQ(a->visualScale(), 1);
    EXPECT_EQ(a->targetGraphic->stateTint(), a->normalColor);
    EXPECT_EQ(a->transform()->localScale(), Vec3::one());  // the feedback never touches the Transform

    Press({540, 1080});
    Release({540, 800});  // slid off onto the other button
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);

    Press({540, 800});
    b->interactable = false;
    Release({540, 800});
    EXPECT_EQ(clicksB, 0);
    Press({540, 800});  // a button that is not interactable takes no press either
    EXPECT_FALSE(b->isPressed());
    Release({540, 800});
    EXPECT_EQ(clicksB, 0);
}

TEST_F(Pointer, ScriptedClicksFindInteractableWidgetsByPathOrUniqueName) {
    RectTransform* panel = RectTransform::Create("Panel", canvas->transform());
    panel->SetSizeDelta({1080, 2160});
    Button* ok = Widget("OkBtn", panel->transform(), {540, 1080});
    Widget("Twin", panel->transform(), {100, 100});
    Widget("Twin", canvas->transform(), {900, 100});
    int clicks = 0;
    ok->onClick.Subscribe([&] { ++clicks; });

    EXPECT_TRUE(UiAutomation::Click("Canvas/Panel/OkBtn"));
    EXPECT_TRUE(UiAutomation::Click("OkBtn"));
    EXPECT_EQ(clicks, 2);
    std::string problem;
    EXPECT_FALSE(UiAutomation::Click("Twin", &problem));
    EXPECT_EQ(problem, "more than one active widget is named Twin");
    EXPECT_FALSE(UiAutomation::Click("Nothing", &problem));
    EXPECT_EQ(problem, "no widget is named Nothing");
    EXPECT_EQ(EventSystem::currentSelected(), ok) << "a scripted tap moves the focus as a finger's does";

    panel->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    EXPECT_FALSE(UiAutomation::Click("OkBtn"));
    panel->gameObject()->SetActive(false);
    EXPECT_FALSE(UiAutomation::Click("Canvas/Panel/OkBtn"));
    EXPECT_EQ(clicks, 2);
}

// A scripted click is a finger's tap on the visible middle of the widget: whatever keeps a finger
// off it fails the click, and the reason names the widget and what is in the way.
TEST_F(Pointer, ScriptedClicksOnlyReachWhatAFingerCould) {
    const struct {
        const char* situation;
        void (*arrange)(RectTransform* panel);
        const char* problem;  // empty: the click lands
    } cases[] = {
        {"in plain view", [](RectTransform*) {}, ""},
        {"half off the left edge: tapped on its visible half",
         [](RectTransform* panel) { panel->SetAnchoredPosition({-580, 0}); }, ""},
        {"under a later sibling",
         [](RectTransform* panel) {
             RectTransform* cover = RectTransform::Create("Cover", panel->transform()->parent());
             cover->SetSizeDelta({1080, 600});
             cover->gameObject()->AddComponent<Image>();
         },
         "Canvas/Panel/Ok is covered by Canvas/Cover at (540, 1080)"},
        {"under a canvas drawn above",
         [](RectTransform*) {
             Canvas* top = Canvas::Create("Dialog", 5);
             RectTransform* dim = RectTransform::Create("Dim", top->transform());
             dim->SetAnchors({0, 0}, {1, 1});
             dim->gameObject()->AddComponent<Image>();
         },
         "Canvas/Panel/Ok is covered by Dialog/Dim at (540, 1080)"},
        {"faded out",
         [](RectTransform* panel) { panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0; },
         "Canvas/Panel/Ok is faded out (the fade group on Canvas/Panel is at alpha 0)"},
        {"scaled to zero", [](RectTransform* panel) { panel->transform()->SetLocalScale({0, 0, 1}); },
         "Canvas/Panel/Ok is scaled to zero (Canvas/Panel has scale 0)"},
        {"parked below the screen", [](RectTransform* panel) { panel->SetAnchoredPosition({0, -2400}); },
         "Canvas/Panel/Ok is off screen"},
        {"outside its mask",
         [](RectTransform* panel) {
             panel->gameObject()->AddComponent<RectMask2D>();
             panel->SetSizeDelta({100, 100});
             RectTransform::Of(panel->transform()->GetChild(0)->gameObject())->SetAnchoredPosition({0, 300});
         },
         "Canvas/Panel/Ok is clipped away by the mask on Canvas/Panel"},
        {"in a switched-off panel", [](RectTransform* panel) { panel->gameObject()->SetActive(false); },
         "Canvas/Panel/Ok is inactive (Canvas/Panel is switched off)"},
        {"in a group that lets the pointer through",
         [](RectTransform* panel) { panel->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         "Canvas/Panel/Ok takes no tap at (540, 1080)"},
        {"in a group that is not interactable",
         [](RectTransform* panel) { panel->gameObject()->AddComponent<CanvasGroup>()->interactable = false; },
         "Canvas/Panel/Ok is not interactable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        RectTransform* panel = RectTransform::Create("Panel", canvas->transform());
        panel->SetSizeDelta({1080, 2160});
        Button* ok = Widget("Ok", panel->transform(), {540, 1080});
        int clicks = 0;
        ok->onClick.Subscribe([&] { ++clicks; });
        c.arrange(panel);

        std::string problem;
        const bool clicked = UiAutomation::Click("Ok", &problem);
        EXPECT_EQ(clicked, *c.problem == 0);
        EXPECT_EQ(clicks, clicked ? 1 : 0);
        EXPECT_EQ(problem.substr(0, std::string(c.problem).size()), c.problem) << problem;
        for (Canvas* other : Canvas::ActiveCanvases())
            if (other != canvas) Object::Destroy(other->gameObject());
        for (Transform* child : canvas->transform()->children()) Object::Destroy(child->gameObject());
        Frame();
    }
    // The visible half of a widget across the left edge is tapped in its own middle.
    RectTransform* panel = RectTransform::Create("Panel", canvas->transform());
    panel->SetSizeDelta({1080, 2160});
    panel->SetAnchoredPosition({-580, 0});
    Widget("Ok", panel->transform(), {540, 1080});
    EXPECT_EQ(UiAutomation::AimAt("Ok").point, (Vec2{30, 1080}));
}

// A dialog is a canvas of its own below its screen's canvas: for the pointer it lies at its own
// order, above a higher canvas (the shell's pause button), and its full-screen dim keeps every tap
// off what is beneath it; a fade group above it that lets the pointer through lets it through.
TEST_F(Pointer, ADialogLayerTakesThePointerAtItsOwnOrder) {
    Canvas* shell = Canvas::Create("Shell", 10);
    Button* pause = Widget("Pause", shell->transform(), {540, 1080});
    Button* hud = Widget("Hud", canvas->transform(), {540, 1500});
    const DialogLayer layer(canvas->transform());
    Button* ok = Widget("Ok", layer.dialog->transform(), {540, 600});
    auto hitOf = [](Vec2 p) { return EventSystem::HandlerFor(EventSystem::RaycastTop(p)); };
    EXPECT_EQ(hitOf({540, 1080}), pause) << "a plain child canvas's content lies under the higher canvas";

    layer.SortAt(20);
    EXPECT_EQ(EventSystem::RaycastTop({540, 1080})->gameObject(), layer.dialog->gameObject());
    EXPECT_EQ(hitOf({540, 1080}), nullptr);
    EXPECT_EQ(hitOf({540, 1500}), nullptr) << "the dim covers the screen it came from";
    EXPECT_EQ(hitOf({540, 600}), ok);
    std::string problem;
    EXPECT_FALSE(UiAutomation::Click("Pause", &problem));
    EXPECT_EQ(problem, "Shell/Pause is covered by Canvas/Panels/Dialog at (540, 1080)");
    EXPECT_TRUE(UiAutomation::Click("Ok"));

    layer.panels->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(hitOf({540, 1080}), pause);
    EXPECT_EQ(hitOf({540, 1500}), hud);
    EXPECT_EQ(hitOf({540, 600}), nullptr);
}

TEST_F(Pointer, TogglesFlipAndSlidersFollowTheDrag) {
    Toggle* toggle = Widget<Toggle>("toggle", canvas->transform(), {540, 1500});
    RectTransform* check = RectTransform::Create("check", toggle->transform());
    toggle->graphic = check->gameObject()->AddComponent<Image>();
    std::vector<bool> changes;
    toggle->onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->graphic->enabled());
    Press({540, 1500});
    Release({540, 1500});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(toggle->graphic->enabled());
    Press({540, 1500});
    Release({540, 1500});
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    Slider* slider = Widget<Slider>("slider", canvas->transform(), {540, 600}, {400, 40});  // 340..740
    slider->minValue = 0;
    slider->maxValue = 10;
    RectTransform* fill = RectTransform::Create("fill", slider->transform());
    slider->fillRect = fill;
    std::vector<float> values;
    slider->onValueChanged.Subscribe([&](float v) { values.push_back(v); });
    Press({440, 600});
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    Input::InjectPointerMove({900, 600});  // past the end: held at the maximum
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1);
    Release({900, 600});
    EXPECT_EQ(values, (std::vector<float>{2.5f, 10}));
}

// The withdrawal records: ten 100-tall rows in a 300-tall frame scroll with the drag and stop at
// either end.
TEST_F(Pointer, ListScrollsWithTheDragWithinItsEnds) {
    ScrollRect* list = Widget<ScrollRect>("records", canvas->transform(), {540, 1080}, {400, 300});
    RectTransform* rows = RectTransform::Create("content", list->transform());
    rows->SetAnchors({0, 1}, {1, 1});
    rows->SetPivot({0.5f, 1});
    rows->SetSizeDelta({0, 1000});
    list->content = rows;
    for (int i = 0; i < 10; ++i) {
        RectTransform* row = RectTransform::Create("UserItem", rows->transform());
        row->SetAnchors({0, 1}, {1, 1});
        row->SetPivot({0.5f, 1});
        row->SetSizeDelta({0, 100});
        row->SetAnchoredPosition({0, -100.f * i});
        row->gameObject()->AddComponent<Image>();
    }
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 1);
    Press({540, 1100});  // on a row: the list takes it
    Input::InjectPointerMove({540, 1250});
    Frame();
    EXPECT_FLOAT_EQ(rows->anchoredPosition().y, 150);
    Input::InjectPointerMove({540, 2100});
    Frame();
    EXPECT_FLOAT_EQ(rows->anchoredPosition().y, 700);  // the last row rests on the frame's bottom
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 0);
    Input::InjectPointerMove({540, 0});
    Frame();
    EXPECT_FLOAT_EQ(rows->anchoredPosition().y, 0);
    Release({540, 0});
    list->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(rows->anchoredPosition().y, 350);
}

}  // namespace

TEST_F(Pointer, AWidgetIsInteractableAsTheFadeGroupsAboveItNowAre) {
    RectTransform* open = RectTransform::Create("Open", canvas->transform());
    RectTransform* locked = RectTransform::Create("Locked", canvas->transform());
    CanvasGroup* lock = locked->gameObject()->AddComponent<CanvasGroup>();
    lock->interactable = false;
    Button* b = Widget("B", open->transform(), {540, 1080});
    EXPECT_TRUE(b->IsInteractable());
    // Each change is seen at once, without a frame in between.
    b->transform()->SetParent(locked->transform(), false);
    EXPECT_FALSE(b->IsInteractable()) << "moved under a locked group";
    lock->interactable = true;
    EXPECT_TRUE(b->IsInteractable()) << "the group unlocked";
    CanvasGroup* own = b->gameObject()->AddComponent<CanvasGroup>();
    own->interactable = false;
    EXPECT_FALSE(b->IsInteractable()) << "a locked group of its own";
    Object::Destroy(own);
    EXPECT_TRUE(b->IsInteractable()) << "its group is on its way out";
    Frame();
    EXPECT_TRUE(b->IsInteractable());
    lock->SetEnabled(false);
    lock->interactable = false;
    EXPECT_TRUE(b->IsInteractable()) << "a switched-off group locks nothing";
}
