// The reward mini-games end to end: the pellix binary, headless, with the simulated host and a
// fixed clock, driven by scripts and read back through its state dumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/Prefs.h"
#include "game/rewards/HbBtn.h"
#include "support/e2e_Pellix.h"

using engine::Json;

namespace {

// Both the script's dump steps and Read get their path here, so a dump is read back from the very
// file the run was told to write.
std::string DumpFile(const std::string& dir, const std::string& name) { return dir + "/" + name + ".json"; }

// Builds one script step that writes the state to a file at the given second. std::to_string
// prints six decimals, so 1.6 becomes 1.600000. The path goes into the JSON without escaping, so
// dir and name must hold no quote or backslash.
std::string DumpAt(double at, const std::string& dir, const std::string& name) {
    return R"({"at":)" + std::to_string(at) + R"(,"dump":")" + DumpFile(dir, name) + R"("})";
}

// Runs the game once with the steps joined into a script. The seed is fixed, and dir is the data
// directory as well as the script's home, so a second call with the same dir starts from what the
// first run stored and overwrites its script.
PellixRun Play(const std::string& dir, const std::vector<std::string>& steps, double seconds, const std::string& now) {
    std::string script = "[";
    // The comma goes before each step but the first: two steps give [a,b], and no steps give a
    // valid empty array.
    for (size_t i = 0; i < steps.size(); ++i) script += (i ? "," : "") + steps[i];
    E2E::WriteFile(dir + "/script.json", script + "]");
    // The callers let the run end shortly after their last dump, for example a dump at 12 and an
    // end at 12.1.
    return E2E::Run({"--headless", "--scene", "Game", "--host", "sim", "--seed", "11", "--now", now, "--data-dir", dir,
                     "--script", dir + "/script.json", "--run", std::to_string(seconds)});
}

Json Read(const std::string& dir, const std::string& name) { return E2E::ReadDump(DumpFile(dir, name)); }

// Counts the host requests listed in a dump. With an empty arg the method alone decides, so calls
// with different arguments are added together.
int Requests(const Json& dump, const std::string& method, const std::string& arg = "") {
    int n = 0;
    const Json requests = dump.Get("hostRequests");
    for (size_t i = 0; i < requests.Size(); ++i) {
        const Json r = requests.At(i);
        // The whole condition is worked out before the addition, so each entry adds 0 or 1.
        n += r.GetString("method") == method && (arg.empty() || r.GetString("arg") == arg);
    }
    return n;
}

// A spin takes under ten seconds; a video spin waits five more for its video.
constexpr double kSpinEvery = 16;

// All eleven presses happen in one run, and each dump is compared with the one before it, so every
// spin's own gain can be told from the running totals.
TEST(RewardGamesE2E, TenSpinsADayTwoFreeTheEleventhRefusedEachPaidAndStored) {
    const std::string dir = E2E::TempDir("wheel");
    std::vector<std::string> steps{ClickAt(1.5, "PrizeBtn"), DumpAt(1.6, dir, "open")};
    for (int spin = 1; spin <= 11; ++spin) {
        // Spin 1 is pressed at 2 s and dumped at 17.5 s; spin 11 is pressed at 162 s and dumped at
        // 177.5 s, just before the run ends at 178 s.
        const double at = 2 + kSpinEvery * (spin - 1);
        steps.push_back(ClickAt(at, "StartBtn"));
        // Half a second before the next press even a spin that waited for its video has come to
        // rest, which the check on "spinning" relies on.
        steps.push_back(DumpAt(at + kSpinEvery - 0.5, dir, "spin" + std::to_string(spin)));
    }
    const PellixRun run = Play(dir, steps, 2 + kSpinEvery * 11, "2024-03-05T10:00:00");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const Json open = Read(dir, "open");
    EXPECT_EQ(open.Get("rewardGames").Get("wheel").GetString("title"), "剩余免费次数： 10/10");
    EXPECT_TRUE(HasPanel(open, "PrizePanel")) << open.Get("panels").Dump();
    // The fallback is the value the test rejects, so a key missing from the dump fails here
    // instead of passing as false.
    EXPECT_FALSE(open.Get("gates").GetBool("canPressed", true));

    // The state before the first spin is the baseline for that spin's gains.
    Json before = open;
    for (int spin = 1; spin <= 11; ++spin) {
        SCOPED_TRACE(spin);
        const Json dump = Read(dir, "spin" + std::to_string(spin));
        const Json wheel = dump.Get("rewardGames").Get("wheel");
        // The refused eleventh press leaves the count at 10, so the title stays at 0/10.
        const int counted = spin <= 10 ? spin : 10;
        EXPECT_EQ(wheel.GetInt("clickCount"), counted);
        EXPECT_FALSE(wheel.GetBool("spinning", true));
        EXPECT_EQ(wheel.GetString("title"), "剩余免费次数： " + std::to_string(10 - counted) + "/10");
        EXPECT_EQ(dump.Get("prefs").GetInt("PrizePanelClickCount"), counted);
        // The requests add up over the run: none after spins 1 and 2, one after spin 3, eight
        // after spin 10, and still eight after the refused press.
        EXPECT_EQ(Requests(dump, "showVideo", "PrizePanel"), spin <= 2 ? 0 : spin <= 10 ? spin - 2 : 8);
        EXPECT_EQ(Requests(dump, "completeVideo"), spin <= 2 ? 0 : spin <= 10 ? spin - 2 : 8);
        EXPECT_EQ(Requests(dump, "customerEvent", "choujiang"), counted);

        // What the grade paid, in the record and in the store.
        const Json was = before.Get("rewardGames").Get("wheel");
        const int grade = wheel.GetInt("grade", -1);
        // The wheel's money and phone figures are totals, so what one spin paid is the difference
        // between two dumps.
        const float cash = wheel.GetFloat("money") - was.GetFloat("money");
        const float phone = wheel.GetFloat("phone") - was.GetFloat("phone");
        const int t10 = dump.GetInt("t10BallCount") - before.GetInt("t10BallCount");
        const int color = dump.GetInt("colorBallCount") - before.GetInt("colorBallCount");
        if (spin <= 10) {
            // Both tables are indexed by grade. Grade 0 pays 10 in cash, grade 1 pays 5 to the
            // phone total and grade 4 pays 0.3 in cash; grades 6 and 7 are zero in both because
            // they pay a ball, checked below.
            const float cashGain[8] = {10, 0, 1, 0, 0.3f, 0, 0, 0};
            const float phoneGain[8] = {0, 5, 0, 3, 0, 1, 0, 0};
            // This has to stop the test, not just record a failure, since the grade indexes the
            // two tables next. A missing grade reads as -1 and is caught here too.
            ASSERT_TRUE(grade >= 0 && grade < 8);
            // The gain is a difference of float totals, so 0.3 need not come out exactly.
            EXPECT_NEAR(cash, cashGain[grade], 1e-4) << "grade " << grade;
            EXPECT_NEAR(phone, phoneGain[grade], 1e-4) << "grade " << grade;
            EXPECT_EQ(t10, grade == 6 ? 1 : 0) << "grade " << grade;
            EXPECT_EQ(color, grade == 7 ? 1 : 0) << "grade " << grade;
        } else {
            EXPECT_EQ(cash, 0.f);
            EXPECT_EQ(phone, 0.f);
            EXPECT_EQ(t10 + color, 0) << "the refused spin pays nothing";
        }
        // The stored totals must match the live ones after every spin, not only at the end of the
        // run.
        EXPECT_NEAR(dump.Get("prefs").GetFloat("Prize_HbProgressMoney"), wheel.GetFloat("money"), 1e-5);
        EXPECT_NEAR(dump.Get("prefs").GetFloat("Prize_PhoneProgressphone"), wheel.GetFloat("phone"), 1e-5);
        EXPECT_EQ(dump.Get("prefs").GetInt("10tBallCount"), dump.GetInt("t10BallCount"));
        EXPECT_EQ(dump.Get("prefs").GetInt("ColorBallCount"), dump.GetInt("colorBallCount"));
        // Moves the baseline on, so the next pass measures one spin and not the sum of all so far.
        before = dump;
    }
}

TEST(RewardGamesE2E, TheSpinsStartOverOnAnotherDayOfTheMonthButNotOnTheSameDayOfALaterMonth) {
    const std::string dir = E2E::TempDir("wheel-days");
    // One visit is a separate launch on the same data directory with a single spin, dumped ten
    // seconds after its press.
    const auto visit = [&dir](const std::string& now, const std::string& name) {
        return Play(dir, {ClickAt(1.5, "PrizeBtn"), ClickAt(2, "StartBtn"), DumpAt(12, dir, name)}, 12.1, now);
    };
    // The order matters: each launch inherits the count and the day stored by the one before.
    ASSERT_EQ(visit("2024-03-05T10:00:00", "march5").exitCode, 0);
    ASSERT_EQ(visit("2024-04-05T10:00:00", "april5").exitCode, 0);
    ASSERT_EQ(visit("2024-04-06T10:00:00", "april6").exitCode, 0);
    // The 5th of April has the same day number as the 5th of March, so the count runs on from 1 to
    // 2. The 6th differs, so the count starts over and its one spin makes 1.
    const std::vector<std::pair<const char*, int>> expected{{"march5", 1}, {"april5", 2}, {"april6", 1}};
    for (const auto& [name, spins] : expected) {
        const Json dump = Read(dir, name);
        EXPECT_EQ(dump.Get("rewardGames").Get("wheel").GetInt("clickCount"), spins) << name;
        EXPECT_EQ(dump.Get("prefs").GetInt("PrizePanelClickCount"), spins) << name;
    }
    // The stored day is the bare day of the month, which is why a month's difference alone goes
    // unnoticed.
    EXPECT_EQ(Read(dir, "april6").Get("prefs").GetInt("PrizePanelDay"), 6);
}

TEST(RewardGamesE2E, TheRainsIntroCountDownEnvelopesPayAndCoolDownThenTheNextRainGoesThroughAVideo) {
    const std::string dir = E2E::TempDir("rain");
    // The button is pressed at 1.5 s; the stages follow from there.
    std::vector<std::string> steps{ClickAt(1.5, "HbBtn")};
    const std::vector<std::pair<double, const char*>> marks{
        {2.5, "intro"}, {4, "three"}, {5, "two"}, {6, "one"}, {7, "go"}, {12, "raining"}, {18, "after"},
        {25.5, "closed"}, {26.5, "counting"}, {30.9, "end"}};
    for (const auto& [at, name] : marks) steps.push_back(DumpAt(at, dir, name));
    // The credited panel's card advert comes half a second after it; the player closes it.
    steps.insert(steps.end() - 2, ClickAt(25.6, "HostCardAdOverlay/Close"));
    PellixRun run = Play(dir, steps, 31, "2024-03-05T10:00:00");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto rain = [&dir](const char* name) { return Read(dir, name).Get("rewardGames").Get("rain"); };
    EXPECT_TRUE(rain("intro").GetBool("shown"));
    EXPECT_TRUE(rain("intro").GetBool("intro"));
    EXPECT_TRUE(HasPanel(Read(dir, "intro"), "RedRainPanel"));
    EXPECT_FALSE(Read(dir, "intro").Get("gates").GetBool("canPressed", true)) << "no drops during the rain";
    EXPECT_EQ(rain("three").GetString("countdown"), "Number3");
    EXPECT_EQ(rain("two").GetString("countdown"), "Number2");
    EXPECT_EQ(rain("one").GetString("countdown"), "Number1");
    EXPECT_EQ(rain("go").GetString("countdown"), "NumberGo");
    EXPECT_TRUE(rain("raining").GetBool("raining"));
    EXPECT_GT(rain("raining").GetInt("envelopes"), 0);
    EXPECT_FALSE(rain("after").GetBool("raining")) << "ten seconds of envelopes";
    const Json closed = Read(dir, "closed");
    EXPECT_FALSE(closed.Get("rewardGames").Get("rain").GetBool("shown", true));
    EXPECT_EQ(Requests(closed, "getHB"), 1) << "the day's first rain asks for its red envelope without a video";
    EXPECT_EQ(Requests(closed, "startHBVideo"), 0);
    EXPECT_EQ(Requests(closed, "customerEvent", "hongbaoyu"), 1);
    EXPECT_EQ(closed.Get("prefs").GetInt("ClickCount"), 1);
    // The host pays it after its own red-envelope video (5 s, the game paused under it), and the
    // credit opens the credited panel once the rain has gone.
    EXPECT_TRUE(HasPanel(closed, "ObtainTipsPanel")) << closed.Get("panels").Dump();
    EXPECT_TRUE(HasPanel(Read(dir, "end"), "ObtainTipsPanel"));
    const Json counting = Read(dir, "counting");
    EXPECT_TRUE(counting.Get("rewardGames").Get("rain").GetBool("coolingDown"));
    EXPECT_EQ(counting.Get("rewardGames").Get("rain").GetString("label"), "10:00");
    const int left = Read(dir, "end").Get("prefs").GetInt("GameTime");
    EXPECT_GT(left, 590);

    // A restart the same day resumes the cool-down where it was.
    run = Play(dir, {DumpAt(1.05, dir, "resumed"), ClickAt(1.5, "HbBtn"), DumpAt(1.6, dir, "refused")}, 1.7,
               "2024-03-05T10:30:00");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json resumed = Read(dir, "resumed").Get("rewardGames").Get("rain");
    EXPECT_TRUE(resumed.GetBool("coolingDown"));
    const float resumedLeft = resumed.GetFloat("GameTime");
    EXPECT_NEAR(resumedLeft, left - 1, 1) << "one second after the restart";
    EXPECT_EQ(resumed.GetString("label"), HbBtn::CountdownText(resumedLeft + 1));
    EXPECT_EQ(Read(dir, "refused").GetString("toast"), "冷却未结束！");

    // Once it has cooled down, the day's second rain goes through the host's red-envelope video.
    engine::Prefs::Open(dir);
    engine::Prefs::SetInt("GameTime", 1);
    engine::Prefs::Close();
    run = Play(dir, {ClickAt(3, "HbBtn"), DumpAt(28, dir, "second")}, 28.1, "2024-03-05T11:00:00");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json second = Read(dir, "second");
    EXPECT_EQ(Requests(second, "isHbAvailable"), 1);
    EXPECT_EQ(Requests(second, "startHBVideo", "false"), 1);
    EXPECT_EQ(Requests(second, "getHB"), 0);
    EXPECT_EQ(second.Get("prefs").GetInt("ClickCount"), 2);
    EXPECT_TRUE(second.Get("rewardGames").Get("rain").GetBool("coolingDown"));
}

// The two dumps lie on either side of one turn of the ticker's two lines.
TEST(RewardGamesE2E, TheTickerShowsInventedWinnersUnderItsSimulationLabel) {
    const std::string dir = E2E::TempDir("ticker");
    const PellixRun run = Play(dir, {DumpAt(1, dir, "first"), DumpAt(3, dir, "turned")}, 3.1, "2024-03-05T10:00:00");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json first = Read(dir, "first").Get("rewardGames").Get("ticker");
    const Json turned = Read(dir, "turned").Get("rewardGames").Get("ticker");
    ASSERT_EQ(first.Size(), 2u);
    // rfind with position 0 tries only the start of the text, so this is a prefix test.
    EXPECT_EQ(first.At(0).GetString("text").rfind("用户id ", 0), 0u);
    EXPECT_EQ(turned.At(0).GetFloat("y"), -70.f) << "the first line left above and waits below";
    EXPECT_EQ(turned.At(1).GetFloat("y"), 0.f);
    // The line that went round has taken a new text for its next showing.
    EXPECT_NE(turned.At(0).GetString("text"), first.At(0).GetString("text"));
}

// The tap race is drawn from the keyboard's Q key (in either case): each press draws the next heat
// of 35 to 40 taps, 60 % of them (cut to a whole number) caught at distinct positions, never the
// first, with a target near the heat's base one; the heat's figures go to the log.
TEST(RewardGamesE2E, TheQKeyDrawsTheTapRacesHeats) {
    const std::string dir = E2E::TempDir("tap_race");
    // Written out by hand because the steps include key presses. Each dump follows its key by a
    // tenth of a second and precedes the next key, so it shows exactly one heat.
    E2E::WriteFile(dir + "/script.json", R"([
        {"at":1.0,"dump":")" + DumpFile(dir, "before") + R"("},
        {"at":1.1,"key":"q"}, {"at":1.2,"dump":")" + DumpFile(dir, "heat1") + R"("},
        {"at":1.3,"key":"Q"}, {"at":1.4,"dump":")" + DumpFile(dir, "heat2") + R"("},
        {"at":1.5,"key":"q"}, {"at":1.6,"dump":")" + DumpFile(dir, "heat3") + R"("}])");
    // Started directly rather than through Play, which does not pass --verbose; the heats' log
    // lines are counted in this run's output below.
    const PellixRun run = E2E::Run({"--headless", "--scene", "Game", "--host", "sim", "--seed", "11", "--verbose",
                                    "--data-dir", dir, "--script", dir + "/script.json", "--run", "1.7"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Read(dir, "before").Get("rewardGames").Get("tapRace").GetInt("index", -1), 0);
    // One entry per heat, in order; a further heat in the loop below would need its own entry.
    const float base[] = {40, 20, 12};
    for (int heat = 1; heat <= 3; ++heat) {
        SCOPED_TRACE("heat " + std::to_string(heat));
        const Json dump = Read(dir, "heat" + std::to_string(heat));
        const Json race = dump.Get("rewardGames").Get("tapRace");
        EXPECT_EQ(race.GetInt("index"), heat);
        const int taps = race.GetInt("clictNumber");
        EXPECT_GE(taps, 35);
        EXPECT_LE(taps, 40);
        EXPECT_EQ(race.GetInt("taps"), taps);
        // Integer arithmetic does the cutting: 37 taps give 222 / 10 = 22 caught. The range of 35
        // to 40 taps gives 21 to 24.
        EXPECT_EQ(race.GetInt("sussCount"), taps * 6 / 10);
        // The target may lie up to 3 either side of the base, so the second heat's is between 17
        // and 23; the small excess absorbs float rounding at the limits.
        EXPECT_NEAR(race.GetFloat("targetCount"), base[heat - 1], 3.0001f);
        const Json caught = race.Get("caught");
        ASSERT_EQ(static_cast<int>(caught.Size()), race.GetInt("sussCount"));
        std::vector<int> seen;
        for (size_t i = 0; i < caught.Size(); ++i) {
            const int at = caught.At(i).AsInt();
            // Positions count from 0, so the lower bound of 1 is what keeps the first tap out, and
            // the last allowed one is taps - 1.
            EXPECT_GE(at, 1);
            EXPECT_LT(at, taps);
            EXPECT_EQ(std::count(seen.begin(), seen.end(), at), 0) << "position " << at << " caught twice";
            seen.push_back(at);
        }
        EXPECT_TRUE(dump.Get("gates").GetBool("canPressed")) << "the key touches nothing else";
    }
    size_t lines = 0;
    // Each search resumes one byte after the last match, so every heat's line is counted once and
    // the loop ends when none is left.
    for (size_t at = run.output.find("总点击次数为："); at != std::string::npos; at = run.output.find("总点击次数为：", at + 1))
        ++lines;
    EXPECT_EQ(lines, 3u) << run.output;
}

// A host that pays at once (a short red-envelope video) pays while the rain is still closing: the
// credited panel waits for the rain to go, then its button takes the tap at once (an unreachable
// button would stop the run with exit code 3).
TEST(RewardGamesE2E, TheCreditedPanelAtTheRainsEndWaitsForTheRainToGoAndTakesTheTapAtOnce) {
    const std::string dir = E2E::TempDir("rain_credit");
    E2E::WriteFile(dir + "/settings.json", R"({"host":"sim","videoSeconds":0.2})");
    // Pressed at 1.5 s, the rain pays at 18.3 s; the host's video (the game paused under it) ends
    // 0.2 s later; the rain panel goes 1.5 s of play after it paid.
    E2E::WriteFile(dir + "/script.json", "[" + ClickAt(1.5, "HbBtn") + "," + DumpAt(19.5, dir, "paid") + "," +
                                             DumpAt(20.2, dir, "credited") + "," + ClickAt(20.3, "ObtainCloseBtn") +
                                             "," + DumpAt(20.4, dir, "taken") + "]");
    const PellixRun run = E2E::Run({"--headless", "--scene", "Game", "--host", "sim", "--seed", "11", "--settings",
                                    dir + "/settings.json", "--now", "2024-03-05T10:00:00", "--data-dir", dir,
                                    "--script", dir + "/script.json", "--run", "20.5"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json paid = Read(dir, "paid");
    EXPECT_TRUE(paid.Get("rewardGames").Get("rain").GetBool("shown")) << "the rain is still closing";
    EXPECT_FALSE(HasPanel(paid, "ObtainTipsPanel")) << "the credit waits its turn";
    const Json credited = Read(dir, "credited");
    EXPECT_FALSE(credited.Get("rewardGames").Get("rain").GetBool("shown", true));
    EXPECT_TRUE(HasPanel(credited, "ObtainTipsPanel")) << credited.Get("panels").Dump();
    EXPECT_FALSE(HasPanel(Read(dir, "taken"), "ObtainTipsPanel")) << "closed by the tap";
}

// Under the simulated host its video over the wheel reports its closing (onLevelClose) like every
// screen of its own; the wheel is still open, so input stays closed until the wheel closes.
TEST(RewardGamesE2E, TheHostsVideoClosingOverTheWheelLeavesInputClosedUntilTheWheelCloses) {
    const std::string dir = E2E::TempDir("wheel_video_close");
    // A short video ends well before the dump at 32 s, so the third spin is finished by then.
    E2E::WriteFile(dir + "/settings.json", R"({"host":"sim","videoSeconds":0.2})");
    // Two free spins, then the third behind a video; each spin is over within ten seconds.
    E2E::WriteFile(dir + "/script.json", "[" + ClickAt(1.5, "PrizeBtn") + "," + ClickAt(2, "StartBtn") + "," +
                                             ClickAt(12, "StartBtn") + "," + ClickAt(22, "StartBtn") + "," +
                                             DumpAt(22.1, dir, "video") + "," + DumpAt(32, dir, "spun") + "," +
                                             ClickAt(32.1, "PrizeCloseBtn") + "," + DumpAt(32.2, dir, "closed") + "]");
    const PellixRun run = E2E::Run({"--headless", "--scene", "Game", "--host", "sim", "--seed", "11", "--settings",
                                    dir + "/settings.json", "--now", "2024-03-05T10:00:00", "--data-dir", dir,
                                    "--script", dir + "/script.json", "--run", "32.3"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Taken just after the third press: the two free spins asked for no video, so the single
    // request is the third's.
    EXPECT_EQ(Requests(Read(dir, "video"), "showVideo", "PrizePanel"), 1);
    const Json spun = Read(dir, "spun");
    EXPECT_EQ(spun.Get("rewardGames").Get("wheel").GetInt("clickCount"), 3) << "the video was watched and spun";
    EXPECT_TRUE(HasPanel(spun, "PrizePanel"));
    // By now the video's closing has been reported, so a gate opened by any closing screen would
    // read true here.
    EXPECT_FALSE(spun.Get("gates").GetBool("canPressed", true)) << "the host's screen closed over an open wheel";
    // Closing the wheel itself is what opens input again, a tenth of a second after the tap on its
    // button.
    EXPECT_TRUE(Read(dir, "closed").Get("gates").GetBool("canPressed"));
}

}  // namespace
