// Finding objects by name and by tag: the first active one in hierarchy order (the active scene,
// then the kept objects), whatever was renamed, retagged, hidden or destroyed on the way.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class FindTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneManager::Register(0, "Field", [] {});
        SceneManager::LoadSceneNow(0);
    }
};

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (const GameObject* o : objects) {
        const Transform* parent = o->transform()->parent();
        names.push_back(parent ? parent->name() + "/" + o->name() : o->name());
    }
    return names;
}
}  // namespace

TEST_F(FindTest, TheFirstActiveObjectInHierarchyOrderWins) {
    GameObject* kept = GameObject::Create("Twin");
    GameObject::DontDestroyOnLoad(kept);
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* deep = GameObject::Create("Twin", GameObject::Create("Inner", a->transform())->transform());
    GameObject* later = GameObject::Create("Twin", b->transform());
    // The active scene comes before the kept objects, depth first before the next root.
    EXPECT_EQ(GameObject::Find("Twin"), deep);
    a->SetActive(false);
    EXPECT_EQ(GameObject::Find("Twin"), later);
    later->SetActive(false);
    EXPECT_EQ(GameObject::Find("Twin"), kept);
    kept->SetActive(false);
    EXPECT_EQ(GameObject::Find("Twin"), nullptr);
    EXPECT_EQ(GameObject::Find("Nobody"), nullptr);

    // A new name is found by it, the old one no more.
    b->SetName("Renamed");
    EXPECT_EQ(GameObject::Find("B"), nullptr);
    EXPECT_EQ(GameObject::Find("Renamed"), b);
    // A destroyed object is found until the end of the frame, then never.
    Object::Destroy(b);
    EXPECT_EQ(GameObject::Find("Renamed"), b);
    Frame();
    EXPECT_EQ(GameObject::Find("Renamed"), nullptr);
    // An object of a scene that is gone is not found.
    a->SetActive(true);
    SceneManager::LoadSceneNow(0);
    EXPECT_EQ(GameObject::Find("Twin"), nullptr);
    kept->SetActive(true);
    EXPECT_EQ(GameObject::Find("Twin"), kept);
}

TEST_F(FindTest, EveryActiveObjectOfATagInHierarchyOrder) {
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    GameObject* inner = GameObject::Create("Inner", first->transform());
    GameObject* hidden = GameObject::Create("Hidden", second->transform());
    for (GameObject* o : {second, inner, hidden}) o->SetTag("Panel");
    hidden->SetActive(false);
    EXPECT_EQ(Names(GameObject::FindGameObjectsWithTag("Panel")), (std::vector<std::string>{"First/Inner", "Second"}));
    EXPECT_EQ(GameObject::FindWithTag("Panel"), inner);

    inner->SetTag("Untagged");
    EXPECT_EQ(Names(GameObject::FindGameObjectsWithTag("Panel")), (std::vector<std::string>{"Second"}));
    EXPECT_EQ(GameObject::FindWithTag("Panel"), second);
    second->SetActive(false);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Panel").empty());
    EXPECT_EQ(GameObject::FindWithTag("Panel"), nullptr);
}
