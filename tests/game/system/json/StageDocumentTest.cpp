/*
 * Compares a stage text parser with rapidjson's own iterative parse by writing both results back
 * through the same writer, so element order, duplicate keys and number values all take part in the
 * string comparison. Malformed text and text nested too deeply must give a null root. Documents
 * that live side by side must not disturb each other, and a separate content comparison must see
 * past key order and number form.
 */
#include "game/system/json/StageDocument.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string written(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

// The text as rapidjson's own iterative parse reads it, written back; "null" when it fails.
std::string iterativelyRead(const std::string& text)
{
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    return document.HasParseError() ? "null" : written(document);
}

// A valid text of depth levels around the innermost value.
std::string nested(const std::string& open, const std::string& close, std::size_t depth,
                   const std::string& innermost = "")
{
    std::string text;
    text.reserve(depth * (open.size() + close.size()) + innermost.size());
    for (std::size_t i = 0; i < depth; ++i) {
        text += open;
    }
    text += innermost;
    for (std::size_t i = 0; i < depth; ++i) {
        text += close;
    }
    return text;
}

TEST(StageDocumentTest, ReadsEveryValueAsTheIterativeParseDoes)
{
    const std::string texts[] = {
        R"([{"type":0,"position":[1.5,-2e3],"size":[40.5,20],"rotation":15},{"type":1,"radius":12.5}])",
        R"([{"a":"esc\"aped\\\/\n\u00e9\ud83d\ude00","a":"dup"},-0,18446744073709551615,-9223372036854775808,)"
        R"(4294967296,1e300,0.1,true,false,null,[],{},[[[]]]])",
        "  {\"type\" : 27 , \"dynamicFlag\" : true }  ",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::string expected = iterativelyRead(text);
        // Guards the comparison below: a literal that both parsers refused would read "null" on
        // both sides and pass without testing anything.
        ASSERT_NE(expected, "null");
        EXPECT_EQ(written(StageDocument(text).root()), expected);
    }
    int files = 0;
    for (const char* folder : {"corpus", "regressions"}) {
        const auto path = std::filesystem::path(PLINKORA_SOURCE_DIR) / "tests/game/system/fuzz" / folder;
        for (const auto& file : std::filesystem::directory_iterator(path)) {
            SCOPED_TRACE(file.path().string());
            std::ifstream stream(file.path());
            std::stringstream text;
            text << stream.rdbuf();
            // These files may be malformed. A refused text has a null root, which is written as
            // "null", the same string iterativelyRead returns on a parse error, so both parsers
            // must accept and refuse the same files.
            EXPECT_EQ(written(StageDocument(text.str()).root()), iterativelyRead(text.str()));
            ++files;
        }
    }
    // With empty folders the loops above would check nothing and still pass.
    EXPECT_GT(files, 0);
}

TEST(StageDocumentTest, MalformedOrTooDeepTextGivesNull)
{
    // The limit is inclusive: exactly MAX_DEPTH levels parse, for arrays and for objects alike,
    // and one level more is the first refused text below.
    const std::size_t limit = StageDocument::MAX_DEPTH;
    EXPECT_TRUE(StageDocument(nested("[", "]", limit)).root().IsArray());
    EXPECT_TRUE(StageDocument(nested("{\"a\":", "}", limit, "1")).root().IsObject());
    // The 150000 repeats open an array and an object each, so they too make 300000 levels. The
    // last text needs its explicit length of 7: built from the bare literal, it would end at the
    // embedded NUL and become the "[1," case again.
    const std::string refused[] = {
        nested("[", "]", limit + 1),
        nested("[", "]", 300000),
        nested("{\"a\":", "}", 300000, "1"),
        nested("[{\"a\":", "}]", 150000, "1"),
        std::string(300000, '['),
        "",
        "[1,",
        "[1] x",
        "{\"a\" 1}",
        std::string("[1,\0 2]", 7),
    };
    for (const std::string& text : refused) {
        SCOPED_TRACE(text.substr(0, 20));
        EXPECT_TRUE(StageDocument(text).root().IsNull());
    }
}

TEST(StageDocumentTest, ADocumentMadeWhileAnotherLivesKeepsItsOwnValues)
{
    const StageDocument outer(R"([{"type":1}])");
    {
        const StageDocument inner(R"([{"type":2},3])");
        EXPECT_EQ(written(inner.root()), R"([{"type":2},3])");
    }
    // Made after inner is destroyed and while outer lives, so storage shared or released too early
    // would show when outer is read last.
    const StageDocument after(R"([4])");
    EXPECT_EQ(written(outer.root()), R"([{"type":1}])");
    EXPECT_EQ(written(after.root()), "[4]");
}

} // namespace

TEST(StageDocumentTest, SameContentIgnoresKeyOrderAndNumberFormButNothingElse)
{
    struct Case {
        const char* first;
        const char* second;
        bool same;
    };
    // Array order counts, key order does not. A key that is present differs from a missing one,
    // even at value 0. Malformed texts match only when identical: "[{" equals itself, but a
    // trailing space makes it differ.
    const Case cases[] = {
        {R"([{"type":15,"position":[785,422],"size":[943,43]}])",
         R"([{"size":[943,43],"type":15,"position":[785,422]}])", true},
        {R"([{"rotation":-725}])", R"([{"rotation":-725.0}])", true},
        {R"([{"type":0},{"type":12}])", R"([{"type":12},{"type":0}])", false},
        {R"([{"type":0,"position":[1,2]}])", R"([{"type":0,"position":[1,3]}])", false},
        {R"([{"type":0}])", R"([{"type":0,"rotation":0}])", false},
        {"[{", "[{", true},
        {"[{", "[{ ", false},
        {"[]", "[{", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " | " + c.second);
        // Checked both ways round, since the answer must not depend on which text comes first.
        EXPECT_EQ(StageDocument::sameContent(c.first, c.second), c.same);
        EXPECT_EQ(StageDocument::sameContent(c.second, c.first), c.same);
    }
}
