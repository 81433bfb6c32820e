#pragma once
// A test fixture that drives the engine's frame loop with virtual time and tears every object
// down afterwards, so each test starts from an empty world.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Init();
        engine::Random::InitState(1234);
    }
    void TearDown() override { engine::Engine::Shutdown(); }

    // Runs frames of 1/fps seconds until `seconds` of time have passed.
    void Advance(double seconds, double fps = 60) {
        const int frames = static_cast<int>(std::llround(seconds * fps));
        for (int i = 0; i < frames; ++i) engine::Engine::Frame(1.0 / fps);
    }
    void Frame(double dt = 1.0 / 60) { engine::Engine::Frame(dt); }
};
