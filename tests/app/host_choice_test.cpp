// The host named on the command line: every mode is read, and the page's JavaScript bridge is
// refused outside the browser instead of leaving the game without a host.
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/HostSetup.h"
#include "engine/platform/NativeHost.h"

TEST(HostChoice, TheCommandLineReadsEveryHostModeAndRefusesOthers) {
    const struct {
        const char* value;
        bool accepted;
    } cases[] = {{"sim", true}, {"none", true}, {"js", true}, {"script:host.json", true}, {"script:", false},
                 {"JS", false}, {"web", false}};
    for (const auto& c : cases) {
        const char* argv[] = {"pellix", "--host", c.value};
        CommandLine cl;
        std::string error;
        EXPECT_EQ(CommandLine::Parse(3, argv, cl, error), c.accepted) << c.value << ": " << error;
    }
}

TEST(HostChoice, TheJavaScriptBridgeIsRefusedOnTheDesktop) {
    std::function<void()> tick;
    std::string error;
    EXPECT_FALSE(SetUpHost("js", "", std::nullopt, tick, error));
    EXPECT_NE(error.find("browser"), std::string::npos) << error;
    EXPECT_FALSE(engine::NativeHost::CallStatic("com.korvanta.pellix.api.VessaRequest", "getUid"));
    engine::NativeHost::UnregisterAll();
}
