/*
 * Checks the Json value type from both sides: text that is parsed and read by field, and values
 * that are built and dumped. Parse returns an empty optional for bad text, and the getters return
 * the caller's default for a missing or unfitting field, so neither needs exception handling. Save
 * records depend on the exact spelling and on floats coming back unchanged, hence the comparisons
 * of whole texts and of bits.
 */
#include "engine/platform/Json.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

using engine::Json;

TEST(JsonTest, RecordsRoundTripInFieldOrder) {
    const std::string saved = R"({"itemPos":[{"criteria":16,"isHbBall":false,"posx":-0.5,"posy":-2.25,"posz":0.0}]})";
    const auto parsed = Json::Parse(saved);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Dump(), saved);

    Json item = Json::Object();
    item.Set("criteria", 16);
    item.Set("isHbBall", false);
    item.Set("posx", -0.5f);
    item.Set("posy", -2.25f);
    item.Set("posz", 0.0f);
    Json list = Json::Array();
    list.Push(item);
    // A default Json is null and becomes an object with the first Set.
    Json root;
    root.Set("itemPos", list);
    EXPECT_EQ(root.Dump(), saved);

    const Json first = parsed->Get("itemPos").At(0);
    EXPECT_EQ(first.Keys(), (std::vector<std::string>{"criteria", "isHbBall", "posx", "posy", "posz"}));
    EXPECT_EQ(first.GetInt("criteria"), 16);
    // The default is the opposite of the stored value, so a field that was not found would fail
    // here.
    EXPECT_FALSE(first.GetBool("isHbBall", true));
    EXPECT_EQ(first.GetFloat("posy"), -2.25f);
    EXPECT_EQ(parsed->Get("itemPos").Size(), 1u);
}

TEST(JsonTest, FloatsReadBackBitForBit) {
    // Includes the largest float, the smallest normal and subnormal ones, and 16777215, which is
    // 2^24 - 1 and needs all 24 bits of precision.
    const float values[] = {0.1f, -2.3456789f, 1e-7f, std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(), 16777215.f};
    for (const float v : values) {
        Json record = Json::Object();
        record.Set("posx", v);
        const auto back = Json::Parse(record.Dump());
        ASSERT_TRUE(back) << record.Dump();
        const float read = back->GetFloat("posx");
        // Comparing bytes is stricter than ==, which takes 0.0 and -0.0 for equal.
        EXPECT_EQ(std::memcmp(&read, &v, sizeof v), 0) << record.Dump();
    }
}

// A number appended to a text reads as Dump writes it, so records written straight to text are
// the records a value would give.
TEST(JsonTest, AppendedNumbersAreWrittenAsDumpWritesThem) {
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {0.0, -0.0, 1.0, -0.5, 0.1f, 1.0f / 3.0f, -7.3e-5f, 1e-5, 123456789.0, 1e21, -3e38f,
                             std::numeric_limits<float>::denorm_min(), std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::quiet_NaN(), inf, -inf};
    for (const double v : values) {
        // The bracket already in the text shows that the number is appended and does not replace
        // what was there.
        std::string text = "[";
        Json::AppendNumber(text, v);
        EXPECT_EQ(text, "[" + Json(v).Dump()) << v;
    }
}

TEST(JsonTest, MissingOrMistypedFieldsGiveDefaults) {
    const auto doc = Json::Parse(
        R"({"text":"5","half":3.5,"whole":4.0,"huge":1e20,"big":5000000000,"flag":true,"none":null,"list":[1],"obj":{}})");
    ASSERT_TRUE(doc);
    struct Case {
        const char* key;
        int asInt;
        double asNumber;
        bool asBool;
        const char* asString;
    };
    // Nothing is converted between kinds: the text "5" is no number. GetInt takes a number only if
    // it is whole and fits an int, so 4.0 gives 4, while 3.5 and 5000000000 (above 2147483647)
    // give the default; GetNumber still returns both.
    const Case cases[] = {
        {"missing", -1, -1.0, false, "def"},
        {"text", -1, -1.0, false, "5"},
        {"half", -1, 3.5, false, "def"},
        {"whole", 4, 4.0, false, "def"},
        {"huge", -1, 1e20, false, "def"},
        {"big", -1, 5e9, false, "def"},
        {"flag", -1, -1.0, true, "def"},
        {"none", -1, -1.0, false, "def"},
        {"list", -1, -1.0, false, "def"},
        {"obj", -1, -1.0, false, "def"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(doc->GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(doc->GetNumber(c.key, -1.0), c.asNumber) << c.key;
        EXPECT_EQ(doc->GetBool(c.key, false), c.asBool) << c.key;
        EXPECT_EQ(doc->GetString(c.key, "def"), c.asString) << c.key;
    }
    EXPECT_EQ(doc->GetInt64("big"), 5000000000);
    EXPECT_TRUE(doc->Get("missing").IsNull());
    // The list has one element, so index 1 is past its end and reads as null.
    EXPECT_TRUE(doc->Get("list").At(1).IsNull());
    EXPECT_EQ(doc->Get("list").At(0).AsInt(-1), 1);
    EXPECT_EQ(doc->Get("text").AsInt(-1), -1);

    const Json array = Json::Array();  // fields of something that is not an object
    EXPECT_EQ(array.GetInt("text", -1), -1);
    EXPECT_FALSE(array.Has("text"));
    EXPECT_TRUE(array.Keys().empty());
}

TEST(JsonTest, GarbageNeverThrows) {
    // 100,000 open brackets would exhaust the stack of a parser that recurses without a limit.
    // Such depth must be refused, while the 100 levels further down must still parse.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Among these are a lone surrogate, a number too large for a double, text after a complete
    // value, and a zero byte; the explicit length 7 keeps that zero and the brace behind it in the
    // string.
    const std::string texts[] = {"",          "{",         "[1,2",       R"({"a":})",     "nul",
                                 "\xff\xfe",  "1 2",       R"({"a":1}})", R"("\ud800")", "NaN",
                                 "1e999",     "{'a':1}",   "[1,]",       deep,           std::string("{\"a\":\0}", 7)};
    for (const std::string& text : texts) {
        std::optional<Json> parsed;
        EXPECT_NO_THROW(parsed = Json::Parse(text)) << text.substr(0, 20);
        EXPECT_FALSE(parsed) << text.substr(0, 20);
    }
    const std::string nested = std::string(100, '[') + std::string(100, ']');
    EXPECT_TRUE(Json::Parse(nested));
    EXPECT_TRUE(Json::Parse(R"(["[[[[", "}}}"])"));  // brackets inside strings do not nest
}

TEST(JsonTest, WritingNeverThrowsAndStaysReadable) {
    Json record;
    record.Set("name", std::string("bad \xff utf-8"));
    std::string text;
    EXPECT_NO_THROW(text = record.Dump());
    const auto back = Json::Parse(text);
    ASSERT_TRUE(back);
    // The byte ff is not valid UTF-8 and is written as U+FFFD, whose three bytes are ef bf bd.
    EXPECT_EQ(back->GetString("name"), "bad \xef\xbf\xbd utf-8");
}

TEST(JsonTest, MutatorsRefuseTheWrongKind) {
    Json list = Json::Array();
    // Set on an array and Push on an object change nothing; they neither convert the value nor
    // drop its content. Only null takes on the kind that the first call needs.
    list.Set("field", 1);
    EXPECT_TRUE(list.IsArray());
    EXPECT_EQ(list.Size(), 0u);

    Json object = Json::Object();
    object.Push(1);
    EXPECT_TRUE(object.IsObject());
    EXPECT_EQ(object.Size(), 0u);

    Json null;
    null.Push(2);
    EXPECT_EQ(null.Dump(), "[2]");
}

}  // namespace
