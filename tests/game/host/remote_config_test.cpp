#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/host/ConfigData.h"

namespace {

TEST(RemoteConfigDocument, ReadsTheFourValuesAndOnlyWellTypedDocuments) {
    struct Case {
        const char* text;
        std::optional<ConfigData> expected;
    };
    const Case cases[] = {
        {R"({"config":5,"adicon":30,"redpackball":10,"levelInterval":20})", ConfigData{5, 30, 10, 20}},
        {R"({"config":-1,"unknown":"x","levelInterval":3})", ConfigData{-1, 0, 0, 3}},
        {R"({})", ConfigData{}},
        {R"({"config":5.0})", ConfigData{5, 0, 0, 0}},
        {"", std::nullopt},
        {"not json", std::nullopt},
        {R"([5,30,10,20])", std::nullopt},
        {R"({"config":"5"})", std::nullopt},
        {R"({"adicon":2.5})", std::nullopt},
        {R"({"redpackball":true})", std::nullopt},
        {R"({"levelInterval":null})", std::nullopt},
        {R"({"levelInterval":4294967296})", std::nullopt},
        {R"({"config":1e300})", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<ConfigData> read = ConfigData::Parse(c.text);
        ASSERT_EQ(read.has_value(), c.expected.has_value()) << c.text;
        if (!read) continue;
        EXPECT_EQ(read->config, c.expected->config) << c.text;
        EXPECT_EQ(read->adicon, c.expected->adicon) << c.text;
        EXPECT_EQ(read->redpackball, c.expected->redpackball) << c.text;
        EXPECT_EQ(read->levelInterval, c.expected->levelInterval) << c.text;
    }
}

}  // namespace
