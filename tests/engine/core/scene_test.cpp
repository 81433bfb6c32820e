/*
 * Tests scene loading, messages from the host platform and the event type that other parts
 * subscribe to. The fixture registers two scenes whose builders create one object each, and
 * records the name of each loaded scene through an event handler. Loads and host messages are
 * queued and take effect as frames run, so the tests check the state both before and after a
 * Frame. The event test needs no engine and works on a local Event.
 */
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/NativeHost.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
struct Receiver : MonoBehaviour {
    std::vector<std::string> got;
    void Awake() override {
        // The handler captures this and appends to the component's own list, so the test can tell
        // which object a message reached.
        RegisterMessage("VideoCallback", [this](const std::string& text) { got.push_back(text); });
    }
};

class SceneTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneManager::Register(0, "Logo", [] { GameObject::Create("logo"); });
        SceneManager::Register(1, "Menu", [] { GameObject::Create("menu"); });
        token = SceneManager::sceneLoaded.Subscribe([this](Scene* s, LoadSceneMode) { loaded.push_back(s->name()); });
    }
    void TearDown() override {
        // The event is static and outlives the fixture, while the handler captures this, so it is
        // removed before the fixture goes.
        SceneManager::sceneLoaded.Unsubscribe(token);
        EngineFixture::TearDown();
    }
    std::vector<std::string> loaded;
    EventToken token = 0;
};
}  // namespace

TEST_F(SceneTest, BackgroundLoadWaitsForActivationAndKeepsPersistentObjects) {
    SceneManager::LoadSceneNow(0);
    GameObject* keeper = GameObject::Create("keeper");
    GameObject::DontDestroyOnLoad(keeper);
    // A Ref rather than a pointer, since the scene change destroys this object and the test looks
    // at it afterwards.
    Ref<GameObject> logo = GameObject::Find("logo");
    ASSERT_TRUE(logo);

    auto op = SceneManager::LoadSceneAsync(1);
    // Holding activation back parks the load at 0.9: it is ready but not done, and the old scene
    // stays active however many frames pass.
    op->allowSceneActivation = false;
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Logo");

    op->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
    EXPECT_FALSE(logo);
    EXPECT_NE(GameObject::Find("menu"), nullptr);
    // The same pointer is expected: the object is carried over, not rebuilt.
    EXPECT_EQ(GameObject::Find("keeper"), keeper);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Logo", "Menu"}));

    SceneManager::LoadScene("Logo");
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu") << "a plain load happens at the end of the frame";
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Logo");
}

TEST_F(SceneTest, HostMessagesReachTheNamedObjectOnTheLoop) {
    auto* target = GameObject::Create("GameManager")->AddComponent<Receiver>();
    auto* other = GameObject::Create("Other")->AddComponent<Receiver>();
    NativeHost::SendMessage("GameManager", "VideoCallback", "suss");
    // An unregistered message and an unknown object name are dropped without disturbing the valid
    // delivery.
    NativeHost::SendMessage("GameManager", "Unknown", "x");
    NativeHost::SendMessage("Nobody", "VideoCallback", "x");
    EXPECT_TRUE(target->got.empty()) << "delivered between frames, not at once";
    Frame();
    EXPECT_EQ(target->got, (std::vector<std::string>{"suss"}));
    EXPECT_TRUE(other->got.empty());
}

TEST(EventTest, UnsubscribeDuringDispatchIsSafeAndOrderIsKept) {
    Event<int> e;
    std::vector<std::string> log;
    // Declared ahead of the first handler, which captures it by reference and reads the token
    // assigned further down.
    EventToken second = 0;
    e.Subscribe([&](int v) {
        log.push_back("first " + std::to_string(v));
        e.Unsubscribe(second);
        // A handler added during a dispatch waits for the next one. Invoke(2) therefore logs
        // "added 2" once, although the first handler adds another copy in that same call.
        e.Subscribe([&](int w) { log.push_back("added " + std::to_string(w)); });
    });
    second = e.Subscribe([&](int) { log.push_back("second"); });
    EventToken third = e.Subscribe([&](int v) { log.push_back("third " + std::to_string(v)); });
    e.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "third 1"}));
    log.clear();
    e.Unsubscribe(third);
    e.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first 2", "added 2"}));
}
