// The bot plays a long game with a host that watches every video and pays every credit. Built
// with sanitizers (PELLIX_SANITIZE) this is the soak: any memory or undefined-behaviour fault on
// the way fails the run, a leak fails it at exit. PELLIX_SOAK_SECONDS sets the game time
// (default two minutes, for the ordinary test run; CI's sanitizer stage plays five, a local
// soak sixty).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "support/hardening_BotGame.h"

namespace {

double SoakSeconds() {
    const char* text = std::getenv("PELLIX_SOAK_SECONDS");
    const double seconds = text ? std::atof(text) : 0;
    return seconds > 0 ? seconds : 120;
}

std::string Lines(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& p : problems) text += "\n  " + p;
    return text;
}

class Soak : public BotGame, public ::testing::WithParamInterface<Bot::Policy> {};

TEST_P(Soak, TheBotPlaysOnAndThePoolAndTheStoreStayWhole) {
    UseScriptedHost(GenerousHost());
    StartGame();
    Bot bot(GetParam(), 42);
    const double total = SoakSeconds();
    // Checked along the way too: a broken queue shows where it broke, not only at the end.
    const double leg = std::min(total, 60.0);
    for (double played = 0; played < total; played += leg) {
        play(bot, std::min(leg, total - played));
        ASSERT_EQ(PoolProblems(), std::vector<std::string>{}) << "after " << played + leg << " s" << Lines(PoolProblems());
    }
    EXPECT_GT(bot.drops(), static_cast<int>(total / 4)) << "the bot kept playing";
    EXPECT_EQ(StoreProblems(), std::vector<std::string>{}) << Lines(StoreProblems());
}

INSTANTIATE_TEST_SUITE_P(Policies, Soak, ::testing::Values(Bot::Policy::Greedy, Bot::Policy::Random),
                         [](const auto& info) { return info.param == Bot::Policy::Greedy ? "Greedy" : "Random"; });

}  // namespace
