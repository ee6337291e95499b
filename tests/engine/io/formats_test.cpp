/*
 * Checks the JSON and Base64 converters at their limits, by round trips and by broken input that
 * must give an empty result.
 */
#include <gtest/gtest.h>

#include "engine/io/base64.h"
#include "engine/io/json.h"

namespace engine {
namespace {

TEST(Json, KeepsOrderAndSixtyFourBitIntegers) {
    // Holds the largest and smallest signed 64-bit integers, which a double could not keep
    // exactly.
    const std::string text = R"({"z":9223372036854775807,"a":[-9223372036854775808,1.5,null,{}],"名":"前\n","t":true})";
    const Json value = ParseJson(text).value();
    EXPECT_EQ(WriteJson(value), text);
    EXPECT_EQ(value["z"].type(), Json::value_t::number_integer);
    // One above the largest signed integer falls back to a floating-point number.
    EXPECT_TRUE(ParseJson("9223372036854775808")->is_number_float());
    // A repeated key keeps its first place and takes its last value.
    EXPECT_EQ(WriteJson(*ParseJson(R"({"a":1,"b":2,"a":3})")), R"({"a":3,"b":2})");
}

TEST(Json, RefusesBrokenAndTooDeepText) {
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(ParseJson(nested(kMaxJsonDepth)));
    // 1e999 overflows a double, and the last text would exhaust the stack if its depth were not
    // limited.
    for (const std::string& text : std::vector<std::string>{"", "{", "[1,]", "1 2", "1e999", "\"\xff\"",
                                                            nested(kMaxJsonDepth + 1), nested(500'000)})
        EXPECT_FALSE(ParseJson(text)) << text.substr(0, 20);
}

TEST(Json, WritesInvalidUtf8AsAReplacement) { EXPECT_EQ(WriteJson("a\xffz"), "\"a\uFFFDz\""); }

TEST(Base64, ConvertsBothWays) {
    // The last case starts with a zero byte, so its length is given explicitly.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\0\xfb\xff\xbf", 4}, "APv/vw=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes);
    }
    // Line breaks inside the text are skipped.
    EXPECT_EQ(DecodeBase64("Zm9v\r\nYmFy"), "foobar");
    for (const char* broken : {"Zg", "Z===", "Zg==Zg==", "Zm9*", "===="}) EXPECT_FALSE(DecodeBase64(broken)) << broken;
}

}  // namespace
}  // namespace engine
