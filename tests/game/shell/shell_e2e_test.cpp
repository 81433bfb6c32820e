// The shell end to end: the real pellix binary from a fresh start, headless, driven by click and
// key steps, read back through its state dumps (scene, announced scenes, shown windows, panels).
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Json.h"
#include "engine/platform/Prefs.h"
#include "support/e2e_Pellix.h"

using engine::Json;

namespace {

std::string Dump(const std::string& dir, const std::string& name) { return dir + "/" + name + ".json"; }

std::string Names(const Json& list) { return list.Dump(); }

bool HasRequest(const Json& dump, const std::string& method) {
    const Json requests = dump.Get("hostRequests");
    for (size_t i = 0; i < requests.Size(); ++i)
        if (requests.At(i).GetString("method") == method) return true;
    return false;
}

TEST(ShellE2E, AFreshStartGoesFromTheLogoToTheMenuToTheGameAndBack) {
    const std::string dir = E2E::TempDir("shell_flow");
    E2E::WriteFile(dir + "/script.json", R"([
        {"at":0.5,"dump":")" + Dump(dir, "logo") + R"("},
        {"at":3.0,"dump":")" + Dump(dir, "menu") + R"("},
        {"at":3.2,"click":"PlayButton"},
        {"at":5.5,"dump":")" + Dump(dir, "game") + R"("},
        {"at":5.6,"click":"PauseButton"},
        {"at":6.4,"dump":")" + Dump(dir, "paused") + R"("},
        {"at":6.5,"click":"MainMenuButton"},
        {"at":8.5,"dump":")" + Dump(dir, "back") + R"("}])");
    const PellixRun run = E2E::Run({"--headless", "--host", "none", "--seed", "7", "--data-dir", dir, "--script",
                                    dir + "/script.json"});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const Json logo = E2E::ReadDump(Dump(dir, "logo"));
    EXPECT_EQ(logo.GetString("scene"), "AppStart");
    EXPECT_EQ(Names(logo.Get("scenesLoaded")), "[]");
    const Json menu = E2E::ReadDump(Dump(dir, "menu"));
    EXPECT_EQ(menu.GetString("scene"), "MainMenu");
    EXPECT_EQ(Names(menu.Get("scenesLoaded")), "[1]");
    EXPECT_EQ(Names(menu.Get("windows")), "[\"MainMenuWindow(Clone)\"]");
    const Json game = E2E::ReadDump(Dump(dir, "game"));
    EXPECT_EQ(game.GetString("scene"), "Game");
    EXPECT_EQ(Names(game.Get("scenesLoaded")), "[1,2]");
    EXPECT_EQ(Names(game.Get("windows")), "[]");
    EXPECT_TRUE(game.Get("heldBall").IsObject()) << "the game is playing";
    const Json paused = E2E::ReadDump(Dump(dir, "paused"));
    EXPECT_EQ(Names(paused.Get("windows")), "[\"PauseWindow(Clone)\"]");
    const Json back = E2E::ReadDump(Dump(dir, "back"));
    EXPECT_EQ(back.GetString("scene"), "MainMenu");
    EXPECT_EQ(Names(back.Get("scenesLoaded")), "[1,2,1]");
    EXPECT_EQ(Names(back.Get("windows")), "[\"MainMenuWindow(Clone)\"]");
}

// With the simulated host the back key reaches the game twice (the window layer reads it, the
// host relays it); each press does one thing: the top window, then the first shown panel, then
// the host's own quit question.
TEST(ShellE2E, TheBackKeyClosesTheTopWindowThenTheFirstPanelThenGoesToTheHost) {
    const std::string dir = E2E::TempDir("shell_back");
    // Two 128 balls that merge into the target: the victory panel is up some 5 s of play after
    // the start; the pause window the player opens first holds the game meanwhile.
    engine::Prefs::Open(dir);
    engine::Prefs::SetString("ItemRoot", R"({"itemPos":[{"criteria":128,"isHbBall":false,"posx":-0.3,"posy":-3.5,"posz":0},)"
                                         R"({"criteria":128,"isHbBall":false,"posx":0.3,"posy":-3.3,"posz":0}]})");
    engine::Prefs::Close();
    E2E::WriteFile(dir + "/script.json", R"([
        {"at":1.0,"click":"PauseButton"},
        {"at":1.45,"dump":")" + Dump(dir, "a") + R"("},
        {"at":1.5,"key":"back"},
        {"at":1.9,"dump":")" + Dump(dir, "b") + R"("},
        {"at":6.8,"dump":")" + Dump(dir, "c") + R"("},
        {"at":6.9,"key":"back"},
        {"at":7.4,"dump":")" + Dump(dir, "d") + R"("},
        {"at":7.5,"key":"back"},
        {"at":8.0,"dump":")" + Dump(dir, "e") + R"("}])");
    const PellixRun run = E2E::Run({"--headless", "--scene", "Game", "--host", "sim", "--seed", "7", "--data-dir", dir,
                                    "--script", dir + "/script.json"});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const Json a = E2E::ReadDump(Dump(dir, "a"));
    EXPECT_EQ(Names(a.Get("windows")), "[\"PauseWindow(Clone)\"]");
    EXPECT_EQ(Names(a.Get("panels")), "[]");
    const Json b = E2E::ReadDump(Dump(dir, "b"));
    EXPECT_EQ(Names(b.Get("windows")), "[]");
    EXPECT_FALSE(HasRequest(b, "onBackPressed")) << "the window took the press";
    const Json c = E2E::ReadDump(Dump(dir, "c"));
    EXPECT_EQ(Names(c.Get("panels")), "[\"VictorPanel\"]");
    const Json d = E2E::ReadDump(Dump(dir, "d"));
    EXPECT_EQ(Names(d.Get("panels")), "[]");
    EXPECT_FALSE(HasRequest(d, "onBackPressed"));
    const Json e = E2E::ReadDump(Dump(dir, "e"));
    EXPECT_TRUE(HasRequest(e, "onBackPressed")) << e.Get("hostRequests").Dump();
}

}  // namespace
