/*
 * Checks how an item pack is built from JSON and written back. The type field decides whether a
 * coin pack, a pen pack or nothing comes out, and the pack's own value is read leniently. The
 * written form has to give the same pack when it is read again.
 */
#include "player/present/ItemPack.h"
#include "player/present/ItemPackCoin.h"
#include "player/present/ItemPackPen.h"

#include "platform/base/AutoreleasePool.h"

#include <gtest/gtest.h>

namespace {

class ItemPackTest : public ::testing::Test {
protected:
    // Packs come from create without an owner and live until this drain, so a test may use them to
    // its end but not keep them.
    void TearDown() override { platform::AutoreleasePool::getInstance().drain(); }

    static ItemPack* read(const char* text)
    {
        rapidjson::Document json;
        json.Parse(text);
        return ItemPack::create(json);
    }
};

TEST_F(ItemPackTest, TypeChoosesTheKindAndMistypedValuesReadAsZero)
{
    struct Case {
        const char* json;
        int type; // 0: nothing is built
        int value; // amount or category
    };
    // The type must be a JSON integer: "1" and 1.0 build nothing. A missing or mistyped value
    // still builds the pack with 0, as does 4294967296, which is 2^32 and too large for a 32-bit
    // int.
    for (const Case& c : {
             Case {R"({"type":1,"amount":3})", 1, 3},
             Case {R"({"type":"1","amount":3})", 0, 0},
             Case {R"({"type":2})", 2, 0},
             Case {R"({"type":2,"category":7,"amount":9})", 2, 7},
             Case {R"({"type":3,"amount":3})", 0, 0},
             Case {R"({"type":1.0,"amount":3})", 0, 0},
             Case {R"({"type":1,"amount":"3"})", 1, 0},
             Case {R"({"type":1,"amount":4294967296})", 1, 0},
             Case {R"([1])", 0, 0},
         }) {
        ItemPack* pack = read(c.json);
        if (c.type == 0) {
            EXPECT_EQ(pack, nullptr) << c.json;
            continue;
        }
        ASSERT_NE(pack, nullptr) << c.json;
        EXPECT_EQ(pack->getType(), c.type) << c.json;
        const int value = pack->getType() == item::pack::COIN ? static_cast<ItemPackCoin*>(pack)->getAmount()
                                                              : static_cast<ItemPackPen*>(pack)->getCategory();
        EXPECT_EQ(value, c.value) << c.json;
    }
}

TEST_F(ItemPackTest, WrittenFormReadsBackAsTheSamePack)
{
    // The samples list their keys alphabetically because picojson keeps an object in a sorted map;
    // another order would fail the text comparison.
    for (const char* json : {R"({"amount":1,"type":1})", R"({"category":7,"type":2})", R"({"amount":-4,"type":1})"}) {
        const ItemPack* pack = read(json);
        ASSERT_NE(pack, nullptr) << json;
        const std::string written = picojson::value(pack->toJson()).serialize();
        EXPECT_EQ(written, json);
        const ItemPack* again = read(written.c_str());
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(picojson::value(again->toJson()).serialize(), written);
    }
}

TEST_F(ItemPackTest, UnknownKindHasNoName)
{
    EXPECT_EQ(item::pack::toString(item::pack::Type(3)), "");
}

} // namespace
