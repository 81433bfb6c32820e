/*
 * Checks the script parser, the command-line parser and the scripted host on literal input, with
 * no game started. The parsers return a success flag and fill a result and an error text that the
 * caller passes in, so the tests assert success before they look at the result. The host test
 * works in stages: load a table, make calls, advance time with Tick, then let NativeHost hand over
 * what has fallen due. Its delivery function is shared by the process and has to be taken out
 * again before the test ends.
 */
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Script.h"
#include "gtest/gtest.h"
#include "engine/platform/NativeHost.h"
#include "nativehost/ScriptedHost.h"

TEST(ScriptTest, ParsesEveryAction) {
    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(Script::Parse(R"([
        {"at":0,"press":[540,300]}, {"at":0.1,"drag":[600,300]}, {"at":0.2,"release":true},
        {"at":1,"tap":[10,20]}, {"at":1,"click":"Canvas/Panel/Button"}, {"at":2,"key":"back"},
        {"at":2,"host":{"object":"GameManager","method":"MoneyCallback","arg":"0.3,12.3,true"}},
        {"at":3,"screenshot":"a.png"}, {"at":3,"dump":"s.json"}, {"at":4,"key":"Q"}, {"at":4,"key":"return"},
        {"at":5,"waitNetwork":true}, {"at":5,"kill":true}])",
                              steps, error))
        << error;
    // Fatal on a mismatch, because the checks below index up to steps[12]. Steps with equal times
    // keep their written order: both "at":4 keys stay at 9 and 10.
    ASSERT_EQ(steps.size(), 13u);
    // "back" is an alias: it yields the same key code as Escape.
    EXPECT_EQ(steps[5].key, engine::KeyCode::Escape);
    EXPECT_EQ(steps[9].key, engine::KeyCode::Q) << "key names are read in any case";
    EXPECT_EQ(steps[10].key, engine::KeyCode::Return);
    EXPECT_EQ(steps[11].kind, ScriptStep::Kind::WaitNetwork);
    EXPECT_EQ(steps[12].kind, ScriptStep::Kind::Kill);
    EXPECT_EQ(steps[1].kind, ScriptStep::Kind::Drag);
    EXPECT_FLOAT_EQ(steps[1].point.x, 600);
    EXPECT_EQ(steps[4].text, "Canvas/Panel/Button");
    EXPECT_EQ(steps[6].arg, "0.3,12.3,true");
    EXPECT_EQ(steps[8].kind, ScriptStep::Kind::Dump);
}

TEST(ScriptTest, BadStepsNameTheirIndex) {
    // Each script is paired with a fragment of its message. Step numbers count from 0, so in the
    // second row the valid first step is 0 and the one lacking "at" is 1.
    const struct {
        const char* script;
        const char* expected;
    } cases[] = {
        {R"({"at":0})", "not a JSON array"},
        {R"([{"at":0,"press":[1,2]}, {"press":[1,2]}])", "step 1 needs \"at\""},
        {R"([{"at":-1,"release":true}])", "step 0 needs \"at\""},
        {R"([{"at":0,"press":[1]}])", "step 0 \"press\" needs [x, y]"},
        {R"([{"at":0,"press":[1,2],"release":true}])", "step 0 needs exactly one action"},
        {R"([{"at":0}])", "step 0 needs exactly one action"},
        {R"([{"at":0,"key":"home"}])", "step 0 \"key\" knows only"},
        {R"([{"at":0,"host":{"object":"A"}}])", "step 0 \"host\" needs"},
        {R"([{"at":2,"tap":[1,1]},{"at":1,"tap":[1,1]}])", "step 1 is earlier"},
        {R"([{"at":0,"release":false}])", "step 0 \"release\" must be true"},
        {R"([{"at":0,"kill":1}])", "step 0 \"kill\" must be true"},
        {"[1", "not a JSON array"},
    };
    for (auto& c : cases) {
        std::vector<ScriptStep> steps;
        std::string error;
        EXPECT_FALSE(Script::Parse(c.script, steps, error)) << c.script;
        // A substring search, so the rest of the wording may change as long as the step index and
        // the reason stay.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.script << " → " << error;
    }
}

TEST(CommandLineTest, OptionsAndErrors) {
    // The program name takes slot 0 as in a real argv, which makes ten entries with the options
    // and their values.
    const char* good[] = {"pellix", "--headless", "--run", "3", "--seed", "42", "--host", "script:h.json", "--fps", "30"};
    CommandLine cl;
    std::string error;
    ASSERT_TRUE(CommandLine::Parse(10, good, cl, error)) << error;
    EXPECT_TRUE(cl.headless);
    EXPECT_DOUBLE_EQ(*cl.runSeconds, 3);
    EXPECT_EQ(cl.seed, 42u);
    EXPECT_EQ(cl.host, "script:h.json");
    // In turn: a missing value, a value that is no number, an unknown host, a zero frame rate, a
    // negative seed and an unknown option.
    for (std::vector<const char*> bad : std::vector<std::vector<const char*>>{
             {"pellix", "--run"}, {"pellix", "--run", "x"}, {"pellix", "--host", "android"},
             {"pellix", "--fps", "0"}, {"pellix", "--seed", "-3"}, {"pellix", "--frobnicate"}}) {
        CommandLine c;
        EXPECT_FALSE(CommandLine::Parse(static_cast<int>(bad.size()), bad.data(), c, error)) << bad.back();
        EXPECT_FALSE(error.empty());
    }
}

TEST(ScriptedHostTest, AnswersAndDelayedCallbacks) {
    nativehost::ScriptedHost host;
    std::string error;
    // A plain string is an immediate answer; an object describes a callback sent "after" seconds
    // later.
    ASSERT_TRUE(host.Load(R"({"isCarpPlayable":"suss","showVideo":{"method":"VideoCallback","arg":"suss","after":0.5},
        "getHB":{"object":"GameManager","method":"MoneyCallback","arg":"0.3,0.3,false","after":0.5},
        "startHBVideo":{"object":"GameManager","method":"MoneyCallback","arg":"0.5,0.8,true","after":0.5}})",
                          error));
    EXPECT_EQ(host.Call("isCarpPlayable", std::nullopt), "suss");
    EXPECT_FALSE(host.Call("getMoney", std::nullopt).has_value());
    // The showVideo entry names no object, so the call's argument, "GamePanel", becomes the
    // callback's receiver.
    EXPECT_FALSE(host.Call("showVideo", std::string("GamePanel")).has_value());
    // A fixed listener takes the balance change, with or without the request's argument.
    host.Call("getHB", std::nullopt);
    host.Call("startHBVideo", std::string("false"));
    std::vector<std::string> delivered;
    // The lambda holds a reference to the local vector, so it must be removed before that vector
    // goes out of scope.
    engine::NativeHost::SetDelivery([&](const std::string& o, const std::string& m, const std::string& t) {
        delivered.push_back(o + "." + m + "(" + t + ")");
    });
    host.Tick(0.4);
    engine::NativeHost::DeliverQueued();
    EXPECT_TRUE(delivered.empty());
    // The clock now stands at 0.4 + 0.5 = 0.9 s, past the 0.5 s delay. All three callbacks fall
    // due in the same tick and arrive in the order of their calls.
    host.Tick(0.5);
    engine::NativeHost::DeliverQueued();
    EXPECT_EQ(delivered, (std::vector<std::string>{"GamePanel.VideoCallback(suss)", "GameManager.MoneyCallback(0.3,0.3,false)",
                                                   "GameManager.MoneyCallback(0.5,0.8,true)"}));
    engine::NativeHost::SetDelivery(nullptr);
    for (const char* bad : {"[]", R"({"a":1})", R"({"a":{"method":"M"}})", R"({"a":{"method":"M","arg":"x","after":-1}})",
                            R"({"a":{"method":"M","arg":"x","object":""}})"}) {
        nativehost::ScriptedHost h;
        EXPECT_FALSE(h.Load(bad, error)) << bad;
    }
}
