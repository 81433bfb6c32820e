// The window's kept size: what a run stores the next run opens with; a file that is missing,
// broken or holds an implausible size leaves the settings' size alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/WindowPlacement.h"
#include "support/e2e_Pellix.h"

namespace {

TEST(WindowPlacement, WhatARunKeepsTheNextOpensWith) {
    const std::string dir = E2E::TempDir("placement");
    engine::SdlWindowSettings kept;
    kept.width = 700;
    kept.height = 1300;
    kept.fullScreen = true;
    ASSERT_TRUE(WindowPlacement::Save(dir, kept));
    EXPECT_FALSE(std::filesystem::exists(dir + "/window.json.partial"));

    engine::SdlWindowSettings opened;
    WindowPlacement::Load(dir, opened);
    EXPECT_EQ(opened.width, 700);
    EXPECT_EQ(opened.height, 1300);
    EXPECT_TRUE(opened.fullScreen);
}

TEST(WindowPlacement, AFileThatCannotBeTrustedChangesNothing) {
    const char* files[] = {
        nullptr,  // none
        "not json",
        R"([540, 1080])",
        R"({"width":"540","height":1080})",
        R"({"width":540})",
        R"({"width":20,"height":1080})",
        R"({"width":540,"height":99999})",
        R"({"width":-540,"height":-1080,"fullScreen":true})",
    };
    for (const char* file : files) {
        const std::string dir = E2E::TempDir("placement_bad");
        if (file) E2E::WriteFile(dir + "/window.json", file);
        engine::SdlWindowSettings settings;
        settings.width = 540;
        settings.height = 1080;
        WindowPlacement::Load(dir, settings);
        EXPECT_EQ(settings.width, 540) << (file ? file : "no file");
        EXPECT_EQ(settings.height, 1080) << (file ? file : "no file");
        EXPECT_FALSE(settings.fullScreen) << (file ? file : "no file");
    }
}

}  // namespace
