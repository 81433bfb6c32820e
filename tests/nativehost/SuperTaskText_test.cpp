// The "startBigHB" text as the host's task screen reads it: each form the game sends, and texts
// that are not of that form.
#include "nativehost/SuperTaskText.h"

#include <gtest/gtest.h>

namespace {

using nativehost::SuperTaskText;

struct TextCase {
    const char* text;
    bool readable;
    std::vector<std::string> tasks;  // "caption current target"
};

const TextCase kCases[] = {
    {"0", true, {}},
    {"1,观看11次广告(4/11),4,11", true, {"观看11次广告(4/11) 4 11"}},
    {"2,连续登陆3天(2/3),2,3,观看11次广告(0/11),0,11", true, {"连续登陆3天(2/3) 2 3", "观看11次广告(0/11) 0 11"}},
    {"2,合成80次球(79/80),79,80,连续登陆3天(1/3),1,3", true, {"合成80次球(79/80) 79 80", "连续登陆3天(1/3) 1 3"}},
    {"", false, {}},
    {"abc", false, {}},
    {"1", false, {}},                           // a task announced, none listed
    {"0,x,1,2", false, {}},                     // more listed than announced
    {"1,合成80次球(1/80),1", false, {}},         // no target
    {"1,合成80次球(1/80),one,80", false, {}},    // a count that is not a number
    {"1,,1,80", false, {}},                     // no caption
    {"1,合成(1/80),-1,80", false, {}},
    {"-1", false, {}},
    {"4,a,1,2,b,1,2,c,1,2,d,1,2", false, {}},  // more tasks than the screen has rows
};

TEST(SuperTaskText, ReadsTheGamesFormsAndRefusesOthers) {
    for (const TextCase& c : kCases) {
        SCOPED_TRACE(c.text);
        const auto tasks = SuperTaskText::Parse(c.text);
        ASSERT_EQ(tasks.has_value(), c.readable);
        if (!tasks) continue;
        std::vector<std::string> read;
        for (const auto& task : *tasks)
            read.push_back(task.caption + " " + std::to_string(task.current) + " " + std::to_string(task.target));
        EXPECT_EQ(read, c.tasks);
    }
}

}  // namespace
