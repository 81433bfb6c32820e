/*
 * Feeds pointer and key events into the input queue and checks what game code sees in each frame.
 * Events are injected between frames and applied as a frame begins; one that would hide an earlier
 * edge is held for a later frame. The probe writes one line per Update, so the list shows both the
 * edges and the frame they fell in. Key and touch tests ask Input directly after a Frame instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/null/NullBackend.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// Writes down what a behaviour sees of the pointer each frame.
struct PointerProbe : MonoBehaviour {
    std::vector<std::string> seen;
    void Update() override {
        std::string s;
        if (Input::GetMouseButtonDown(0)) s += "down ";
        if (Input::GetMouseButton(0)) s += "held ";
        if (Input::GetMouseButtonUp(0)) s += "up ";
        // Truncating to whole numbers keeps the expected strings short; the injected positions are
        // integers.
        const Vec3 p = Input::mousePosition();
        s += std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
        seen.push_back(s);
    }
};

class InputTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        probe = GameObject::Create("probe")->AddComponent<PointerProbe>();
        Frame();  // the probe starts
        // Drops the line written in the starting frame, so a test's first entry belongs to its own
        // first Frame.
        probe->seen.clear();
    }
    NullBackend backend;
    PointerProbe* probe = nullptr;
};
}  // namespace

TEST_F(InputTest, PressDragReleaseGiveDownHeldUpEdgesInTheirFrames) {
    Input::InjectPointerDown({100, 200});
    Frame();
    Input::InjectPointerMove({150, 210});
    Frame();
    Input::InjectPointerMove({160, 220});
    Input::InjectPointerMove({170, 230});  // two moves in one frame: the last one counts
    Frame();
    // Without a position the release happens where the pointer last was, at 170,230.
    Input::InjectPointerUp();
    Frame();
    // An extra frame shows that the release edge lasts one frame and that the position stays.
    Frame();
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"down held 100,200", "held 150,210", "held 170,230",
                                                     "up 170,230", "170,230"}));
}

TEST_F(InputTest, ATapWithinOneFrameIsDownThenUpInTheNextFrame) {
    // The press and the move share frame 1, which therefore reports 12,22. The release waits for
    // frame 2, as a press and a release in one frame would lose the held state. The second tap
    // takes frames 3 and 4, and frame 5 is idle.
    Input::InjectPointerDown({10, 20});
    Input::InjectPointerMove({12, 22});
    Input::InjectPointerUp({14, 24});
    Input::InjectPointerDown({30, 40});  // a second tap queued behind the first
    Input::InjectPointerUp();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"down held 12,22", "up 14,24", "down held 30,40", "up 30,40",
                                                     "30,40"}));
}

TEST_F(InputTest, ReleaseWithoutPressAndPressWhileHeldMakeNoEdges) {
    // The position is taken over even though nothing was held, but no "up" is reported.
    Input::InjectPointerUp({5, 5});
    Frame();
    Input::InjectPointerDown({6, 6});
    Frame();
    // A press while already held acts as a move to 7,7 and gives no second "down".
    Input::InjectPointerDown({7, 7});
    Frame();
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"5,5", "down held 6,6", "held 7,7"}));
}

TEST_F(InputTest, KeysAreDownForOneFrameAndCountAsAnyKey) {
    Input::InjectKey(KeyCode::Escape);
    Input::InjectKey(KeyCode::Escape);  // pressed twice: once in each of two frames
    Input::InjectKey(KeyCode::Q);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Q));  // queued behind the second Escape
    EXPECT_TRUE(Input::anyKeyDown());
    // Different keys can go down in the same frame, so the second Escape and the Q behind it
    // arrive together.
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKeyDown());
    Input::InjectPointerDown({1, 1});
    Frame();
    EXPECT_TRUE(Input::anyKeyDown());  // a press of the pointer counts too
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::F11));
}

TEST_F(InputTest, TouchCountsOnlyWhileAFingerHoldsThePointer) {
    // The second argument marks the press as coming from a finger.
    Input::InjectPointerDown({1, 1}, true);
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    Input::InjectPointerUp();
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    Input::InjectPointerDown({1, 1});
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);  // the mouse is not a touch
}
