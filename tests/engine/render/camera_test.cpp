/*
 * Checks the camera's conversion between screen pixels and world units in both directions, and how
 * the main camera is chosen. The parameterised test sends each screen point to the world and back,
 * while the last test switches cameras off one by one.
 */
#include <gtest/gtest.h>

#include "engine/backend/null/NullBackend.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
struct ScreenCase {
    Vec3 cameraPosition;
    float orthographicSize;
    Vec3 screen;
    Vec3 world;
};

class CameraTest : public EngineFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    NullBackend backend;  // 1080 × 2160
};
}  // namespace

TEST_P(CameraTest, ScreenAndWorldPointsMapBothWays) {
    const ScreenCase& c = GetParam();
    GameObject* go = GameObject::Create("Main Camera");
    go->transform()->SetPosition(c.cameraPosition);
    auto* camera = go->AddComponent<Camera>();
    camera->orthographicSize = c.orthographicSize;

    // With size 3, six units span 2160 pixels, or 360 per unit. Pixel (810, 540) lies 270 right of
    // and 540 below the centre, so a camera at (1, -2) gives (1.75, -3.5). Screen z is the
    // distance in front of the camera: -10 plus 10 gives 0.
    const Vec3 world = camera->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(world.x, c.world.x, 1e-4f);
    EXPECT_NEAR(world.y, c.world.y, 1e-4f);
    EXPECT_NEAR(world.z, c.world.z, 1e-4f);
    const Vec3 back = camera->WorldToScreenPoint(world);
    // Pixel values reach 2160, where neighbouring floats are about 0.0002 apart, so the world
    // tolerance would be too tight here.
    EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
    EXPECT_NEAR(back.z, c.screen.z, 1e-4f);
}

// Screen space has its origin at the bottom-left; orthographicSize is half the visible height.
INSTANTIATE_TEST_SUITE_P(TwoCameras, CameraTest,
                         ::testing::Values(ScreenCase{{0, 0, -10}, 5.4f, {540, 1080, 10}, {0, 0, 0}},
                                           ScreenCase{{0, 0, -10}, 5.4f, {1080, 2160, 0}, {2.7f, 5.4f, -10}},
                                           ScreenCase{{0, 0, -10}, 5.4f, {0, 0, 0}, {-2.7f, -5.4f, -10}},
                                           ScreenCase{{1, -2, 0}, 3, {0, 0, 0}, {-0.5f, -5, 0}},
                                           ScreenCase{{1, -2, 0}, 3, {810, 540, 0}, {1.75f, -3.5f, 0}}));

class MainCameraTest : public EngineFixture {};

TEST_F(MainCameraTest, TheTaggedOneAndForgetsDisabledCameras) {
    auto* first = GameObject::Create("first")->AddComponent<Camera>();
    GameObject* taggedObject = GameObject::Create("tagged");
    taggedObject->SetTag("MainCamera");
    auto* tagged = taggedObject->AddComponent<Camera>();
    // The tag wins although the other camera was created first.
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    // Deactivating the object must rule its camera out just as disabling the component does, which
    // leaves none.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}
