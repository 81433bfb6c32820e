/*
 * Drives game objects frame by frame and checks which callbacks run, in what order and how often.
 * Probe and Spawner append to the shared g_log, which tests mostly compare as a whole list, so a
 * missing, extra or misplaced callback fails; Counter only tallies enabling and disabling. Other
 * cases cover references to destroyed objects, the fixed-step accumulator and transforms under a
 * parent. Object::Destroy takes effect only when Frame reaches its end.
 */
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {
std::vector<std::string> g_log;

struct Probe : MonoBehaviour {
    // Kept until a test names the probe, so "?" in the log marks a callback that ran before the
    // name was set.
    std::string id = "?";
    void Awake() override { g_log.push_back(id + ".Awake"); }
    void OnEnable() override { g_log.push_back(id + ".OnEnable"); }
    void Start() override { g_log.push_back(id + ".Start"); }
    void FixedUpdate() override { g_log.push_back(id + ".FixedUpdate"); }
    void Update() override { g_log.push_back(id + ".Update"); }
    void LateUpdate() override { g_log.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_log.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(id + ".OnDestroy"); }
};

// Makes a new object during its first Update.
struct Spawner : MonoBehaviour {
    bool spawned = false;
    void Update() override {
        g_log.push_back("spawner.Update");
        if (spawned) return;
        spawned = true;
        // AddComponent runs Awake and OnEnable before it returns, so both are logged as "?" and
        // only later callbacks as "late".
        auto* p = GameObject::Create("child")->AddComponent<Probe>();
        p->id = "late";
    }
};

struct Counter : MonoBehaviour {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class LifecycleTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The log is a global that outlives each test; emptied after the base set-up, it holds
        // only what the test itself causes.
        g_log.clear();
    }
};
}  // namespace

TEST_F(LifecycleTest, StepsRunInOrderAndStartPrecedesFirstUpdate) {
    Probe* p = GameObject::Create("a")->AddComponent<Probe>();
    p->id = "a";  // set after Awake: outside a batch a component wakes when added
    EXPECT_EQ(g_log, (std::vector<std::string>{"?.Awake", "?.OnEnable"}));
    g_log.clear();
    Frame(0.02);  // exactly one fixed step
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    g_log.clear();
    Object::Destroy(p->gameObject());
    EXPECT_TRUE(g_log.empty()) << "destroy is deferred to the end of the frame";
    // No time passes, so no fixed step runs, yet Update and LateUpdate still do, even for the
    // object already marked for destruction.
    Frame(0.0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, TemplateFieldsAreSetBeforeAwake) {
    Resources::Register("Prefabs/Probe", [] {
        GameObject* go = GameObject::Create("Probe");
        // Named after AddComponent, yet Awake logs the name: Instantiate holds waking back until
        // the whole tree is built, then wakes the parent before its child.
        go->AddComponent<Probe>()->id = "tpl";
        GameObject::Create("inner", go->transform())->AddComponent<Probe>()->id = "inner";
        return go;
    });
    GameObject* go = Resources::Instantiate("Prefabs/Probe");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "Probe(Clone)");
    EXPECT_EQ(g_log, (std::vector<std::string>{"tpl.Awake", "tpl.OnEnable", "inner.Awake", "inner.OnEnable"}));
    EXPECT_EQ(Resources::Instantiate("Prefabs/Missing"), nullptr);
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateJoinFromTheNextPhase) {
    GameObject::Create("spawner")->AddComponent<Spawner>();
    Frame(0.0);
    // The new object woke at once but neither started nor updated in the frame that made it...
    EXPECT_EQ(g_log, (std::vector<std::string>{"spawner.Update", "?.Awake", "?.OnEnable"}));
    g_log.clear();
    // The waiting newcomer starts before the frame's first Update, so late.Start comes even ahead
    // of the older spawner.
    Frame(0.0);
    // ...and starts before its first Update.
    EXPECT_EQ(g_log, (std::vector<std::string>{"late.Start", "spawner.Update", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, SetActiveCascadesAndRespectsOwnFlags) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", root->transform());
    GameObject* leaf = GameObject::Create("leaf", mid->transform());
    // Adding to an active object enables at once, so each counter begins at one enable; root's 2
    // below is that one plus the reactivation.
    auto* rootC = root->AddComponent<Counter>();
    auto* midC = mid->AddComponent<Counter>();
    auto* leafC = leaf->AddComponent<Counter>();

    root->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_TRUE(leaf->activeSelf());
    EXPECT_EQ(leafC->disables, 1);

    mid->SetActive(false);  // already inactive in hierarchy: nothing more happens
    EXPECT_EQ(midC->disables, 1);
    root->SetActive(true);
    EXPECT_EQ(rootC->enables, 2);
    EXPECT_EQ(midC->enables, 1) << "mid stays off by its own flag";
    EXPECT_FALSE(leaf->activeInHierarchy());

    mid->SetActive(true);
    // One from being added and one from this reactivation; switching root back on did not reach
    // leaf, because mid was still off.
    EXPECT_EQ(leafC->enables, 2);
    leafC->SetEnabled(false);
    EXPECT_EQ(leafC->disables, 2);
    mid->SetActive(false);
    EXPECT_EQ(leafC->disables, 2) << "a disabled component is not disabled again";
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivation) {
    GameObject* go = GameObject::Create("sleeper");
    go->SetActive(false);
    // Adding to an inactive object holds Awake back, so the name is in place when it is logged.
    go->AddComponent<Probe>()->id = "s";
    EXPECT_TRUE(g_log.empty());
    go->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
}

TEST_F(LifecycleTest, RefTurnsFalseAfterDestroyAndFollowingItIsContained) {
    GameObject* go = GameObject::Create("doomed");
    Ref<Counter> c = go->AddComponent<Counter>();
    Ref<GameObject> ref = go;
    Object::Destroy(go);
    EXPECT_TRUE(ref) << "still alive until the end of the frame";
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(c);
    EXPECT_TRUE(c == nullptr);
    // Following it is logged; a debug build then stops on its assert, a release build throws
    // the error the frame loop contains.
#ifdef NDEBUG
    {
        const LogCapture log;
        EXPECT_THROW(c->enables++, MissingReferenceError);
        ASSERT_EQ(log.errors.size(), 1u) << LogCapture::Joined(log.errors);
        EXPECT_NE(log.errors[0].find("stale reference"), std::string::npos) << log.errors[0];
    }
#else
    EXPECT_DEATH(c->enables++, "destroyed object of type .* was used through a stale reference");
#endif
    // A new object reusing the slot is not mistaken for the old one.
    GameObject* other = GameObject::Create("other");
    EXPECT_FALSE(ref);
    EXPECT_NE(ref.Get(), other);
}

TEST_F(LifecycleTest, DestroyFromUpdateOfAnotherAndSelf) {
    struct Killer : MonoBehaviour {
        Ref<GameObject> victim;
        void Update() override {
            if (victim) Object::Destroy(victim.Get());
            Object::Destroy(gameObject());
        }
    };
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<Probe>()->id = "v";
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
    killer->victim = victim;
    // A Ref, since the raw killer pointer must not be followed once the frame has destroyed it.
    Ref<Killer> k = killer;
    Frame();
    EXPECT_FALSE(k);
    EXPECT_EQ(GameObject::Find("victim"), nullptr);
    // Killer logs nothing, so the last entry is the victim's, whichever of the two goes first.
    EXPECT_EQ(g_log.back(), "v.OnDestroy");
}

TEST_F(LifecycleTest, FixedStepsFollowTheAccumulatorAndAHitchIsCapped) {
    struct Fixed : MonoBehaviour {
        int steps = 0;
        void FixedUpdate() override {
            ++steps;
            // Inside a fixed step deltaTime reads the step length, not the frame's 0.1 or 2 s.
            EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
        }
    };
    auto* f = GameObject::Create("f")->AddComponent<Fixed>();
    Frame(0.1);
    EXPECT_EQ(f->steps, 5);
    Frame(2.0);
    // 0.3333 / 0.02 is about 16.7, so 16 whole steps run and roughly 0.013 s is left over.
    EXPECT_EQ(f->steps, 5 + 16) << "2 s are capped to 0.3333 s of steps";
    EXPECT_NEAR(Time::time(), 0.1 + 0.3333, 1e-4);
    // At scale 0 the frame adds no time, and the remainder is short of a step, so the count stays
    // at 5 + 16 = 21.
    Time::SetTimeScale(0);
    Frame(0.1);
    EXPECT_EQ(f->steps, 21);
}

TEST_F(LifecycleTest, TransformHierarchyKeepsWorldPlacement) {
    GameObject* parent = GameObject::Create("p");
    parent->transform()->SetPosition({2, 1, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    parent->transform()->SetLocalEulerZ(90);
    GameObject* child = GameObject::Create("c");
    child->transform()->SetPosition({2, 3, 0});
    // With true the world placement is kept and the local values are worked out from it: scale 1
    // under a parent of 2 becomes 0.5 locally, so lossyScale still reads 1.
    child->transform()->SetParent(parent->transform(), true);
    EXPECT_NEAR(child->transform()->position().x, 2, 1e-5);
    EXPECT_NEAR(child->transform()->position().y, 3, 1e-5);
    EXPECT_NEAR(child->transform()->localPosition().x, 1, 1e-5);  // (0,2) world offset, rotated -90, halved
    EXPECT_NEAR(child->transform()->localPosition().y, 0, 1e-5);
    EXPECT_NEAR(child->transform()->lossyScale().x, 1, 1e-5);
    // The parent moves by (-2, -1) and carries the child from (2, 3) to (0, 2).
    parent->transform()->SetPosition({0, 0, 0});
    EXPECT_NEAR(child->transform()->position().y, 2, 1e-5);

    GameObject* second = GameObject::Create("second", parent->transform());
    EXPECT_EQ(parent->transform()->GetChild(1), second->transform());
    // The child was attached first and holds index 0; moving second to the front pushes it to 1.
    second->transform()->SetAsFirstSibling();
    EXPECT_EQ(parent->transform()->GetChild(0), second->transform());
    EXPECT_EQ(child->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(parent->transform()->Find("c"), child->transform());
    EXPECT_EQ(GameObject::Find("p/second"), second);
    second->SetActive(false);
    EXPECT_EQ(GameObject::Find("second"), nullptr) << "Find sees active objects only";
}
