/*
 * Checks how a configuration document is read, without starting the game. ConfigData::Parse either
 * returns a full set of values or refuses the document as a whole; one badly typed value is enough
 * for that. A second test reads the bundled document from disk with the plain JSON reader and
 * compares it with the built-in defaults, so that changing one without the other is noticed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Assets.h"
#include "engine/platform/Json.h"
#include "game/host/ConfigData.h"
#include "game/play/WebGetJson.h"

namespace {

TEST(RemoteConfigDocument, ReadsTheFourValuesAndOnlyWellTypedDocuments) {
    struct Case {
        const char* text;
        std::optional<ConfigData> expected;
    };
    // The limits are those of a signed 32-bit integer: 2147483647 is accepted and 2147483648
    // refused. 4294967296 is 2^32, which would turn into a harmless-looking 0 if it were merely
    // cut to 32 bits. 5.0 passes because its value is whole, while 2.5 does not. The smallest
    // integer is written as -2147483647 - 1 because 2147483648 by itself does not fit an int.
    const Case cases[] = {
        {R"({"config":5,"adicon":30,"redpackball":10,"levelInterval":20})", ConfigData{5, 30, 10, 20}},
        {R"({"config":0,"adicon":5,"redpackball":100,"levelInterval":2})", ConfigData{0, 5, 100, 2}},
        // A missing key reads as 0; unknown keys are ignored.
        {R"({"config":7,"unknown":"x","levelInterval":3})", ConfigData{7, 0, 0, 3}},
        {R"({})", ConfigData{}},
        {R"({"config":5.0})", ConfigData{5, 0, 0, 0}},
        // Every whole 32-bit number is read as it stands; what it means is the game's business.
        {R"({"config":-1,"adicon":4,"redpackball":101,"levelInterval":1})", ConfigData{-1, 4, 101, 1}},
        {R"({"config":3,"adicon":0,"redpackball":-1,"levelInterval":0})", ConfigData{3, 0, -1, 0}},
        {R"({"config":-2147483648,"adicon":-30,"redpackball":2147483647,"levelInterval":-5})",
         ConfigData{-2147483647 - 1, -30, 2147483647, -5}},
        {"", std::nullopt},
        {"not json", std::nullopt},
        {R"([5,30,10,20])", std::nullopt},
        {R"({"config":"5"})", std::nullopt},
        {R"({"adicon":2.5})", std::nullopt},
        {R"({"redpackball":true})", std::nullopt},
        {R"({"levelInterval":null})", std::nullopt},
        {R"({"levelInterval":4294967296})", std::nullopt},
        {R"({"adicon":2147483648})", std::nullopt},
        {R"({"redpackball":-2147483649})", std::nullopt},
        {R"({"config":1e300})", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<ConfigData> read = ConfigData::Parse(c.text);
        ASSERT_EQ(read.has_value(), c.expected.has_value()) << c.text;
        // Both sides are empty here, so there are no values to compare.
        if (!read) continue;
        EXPECT_EQ(read->config, c.expected->config) << c.text;
        EXPECT_EQ(read->adicon, c.expected->adicon) << c.text;
        EXPECT_EQ(read->redpackball, c.expected->redpackball) << c.text;
        EXPECT_EQ(read->levelInterval, c.expected->levelInterval) << c.text;
    }
}

// The values the game starts from are the document it ships with.
TEST(RemoteConfigDocument, TheDefaultsAreTheBundledDocument) {
    std::ifstream in(engine::Assets::Path("remote") + WebGetJson::CONFIG_PATH, std::ios::binary);
    ASSERT_TRUE(in) << "the bundled document";
    std::stringstream text;
    text << in.rdbuf();
    const std::optional<engine::Json> doc = engine::Json::Parse(text.str());
    // Must hold before the document is dereferenced below.
    ASSERT_TRUE(doc && doc->IsObject());
    EXPECT_EQ(doc->Keys().size(), 4u);
    // The fallback of -1 makes a missing key show up as a mismatch, unless the default itself is
    // -1.
    EXPECT_EQ(doc->GetInt("config", -1), ConfigData::DEFAULT_CONFIG);
    EXPECT_EQ(doc->GetInt("adicon", -1), ConfigData::DEFAULT_ADICON);
    EXPECT_EQ(doc->GetInt("levelInterval", -1), ConfigData::DEFAULT_LEVEL_INTERVAL);
}

}  // namespace
