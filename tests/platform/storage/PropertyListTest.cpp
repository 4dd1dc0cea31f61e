/*
 * Checks the property-list reader and writer against hand-written XML and against each other.
 * Reading is tested first on a fixed document whose expected values are spelled out, then on
 * malformed text, which must give an empty container. The write tests then lean on the reader: a
 * tree of values is turned into XML, read back and compared with the tree it came from, first in
 * memory and then through files in a scratch folder.
 */
#include "platform/storage/PropertyList.h"

#include "platform/storage/FileUtils.h"

#include "tests/platform/storage/ScratchFolder.h"

#include <gtest/gtest.h>

using platform::FileUtils;
using platform::PropertyList;
using platform::Value;
using platform::ValueMap;
using platform::ValueVector;

namespace {

// The entries cover one reading rule after another: a comment between entries, integers inside and
// beyond 32 bits, self-closing booleans, arrays within arrays, named and numeric character
// references, a string of one space, an empty element and a date.
const char* const kShapeFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Example//DTD PLIST 1.0//EN" "http://example.com/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>metadata</key>
    <dict><key>format</key><integer>1</integer></dict>
    <!-- a comment between entries -->
    <key>bodies</key>
    <dict>
        <key>pen</key>
        <dict>
            <key>anchorpoint</key><string>{0.5,0.25}</string>
            <key>fixtures</key>
            <array>
                <dict>
                    <key>friction</key><real>0.2</real>
                    <key>mass</key><integer>-3</integer>
                    <key>isSensor</key><false/>
                    <key>isBullet</key><true/>
                    <key>big</key><integer>4294967296</integer>
                    <key>polygons</key>
                    <array><array><string>{1,2}</string><string>{3, 4}</string></array></array>
                </dict>
            </array>
        </dict>
    </dict>
    <key>text</key><string>a &amp; b &lt;c&gt; &#233;</string>
    <key>blank</key><string> </string>
    <key>empty</key><string/>
    <key>stamp</key><date>2026-12-25T00:00:00Z</date>
</dict>
</plist>
)";

TEST(PropertyListTest, ReadsNestedDictionariesArraysAndScalars)
{
    ValueMap root = PropertyList::mapFromString(kShapeFile);

    EXPECT_EQ(root["metadata"].asValueMap().at("format"), Value(1));
    const ValueMap& pen = root["bodies"].asValueMap().at("pen").asValueMap();
    EXPECT_EQ(pen.at("anchorpoint"), Value("{0.5,0.25}"));
    const ValueMap& fixture = pen.at("fixtures").asValueVector().at(0).asValueMap();
    EXPECT_EQ(fixture.at("friction"), Value(0.2));
    EXPECT_EQ(fixture.at("mass"), Value(-3));
    EXPECT_EQ(fixture.at("isSensor"), Value(false));
    EXPECT_EQ(fixture.at("isBullet"), Value(true));
    // 4294967296 is 2^32, one more than 32 bits can hold, so the expected value is a double, which
    // represents it exactly.
    EXPECT_EQ(fixture.at("big"), Value(4294967296.0));
    EXPECT_EQ(fixture.at("polygons"), Value(ValueVector {Value(ValueVector {Value("{1,2}"), Value("{3, 4}")})}));
    // The references must be resolved: &#233; is code point 0xE9, which UTF-8 stores as the two
    // bytes C3 A9.
    EXPECT_EQ(root["text"], Value("a & b <c> \xc3\xa9"));
    // A lone space is content here, not indentation, so it must not be trimmed away.
    EXPECT_EQ(root["blank"], Value(" "));
    EXPECT_EQ(root["empty"], Value(""));
    // A date comes back as its plain text.
    EXPECT_EQ(root["stamp"], Value("2026-12-25T00:00:00Z"));
    // The six are metadata, bodies, text, blank, empty and stamp; the comment in the document adds
    // no entry.
    EXPECT_EQ(root.size(), 6u);
}

TEST(PropertyListTest, MalformedOrMismatchedTextReadsEmpty)
{
    // In order: no text, no markup, a document cut off before its closing tags, a dict without the
    // plist element around it, an array where a dict is asked for, and a plist with nothing
    // inside.
    const char* const inputs[] = {
        "",
        "not xml at all",
        "<plist><dict><key>a</key><integer>1</integer>",
        "<dict><key>a</key><integer>1</integer></dict>",
        "<plist version=\"1.0\"><array><integer>1</integer></array></plist>",
        "<plist version=\"1.0\"></plist>",
    };
    for (const char* input : inputs) {
        EXPECT_TRUE(PropertyList::mapFromString(input).empty()) << input;
    }
    // The mismatch is tested the other way round too: a dict read as a vector is empty, while an
    // array gives its elements.
    EXPECT_TRUE(PropertyList::vectorFromString("<plist><dict/></plist>").empty());
    EXPECT_EQ(PropertyList::vectorFromString("<plist><array><true/></array></plist>"), ValueVector {Value(true)});
}

TEST(PropertyListTest, WrittenTextReadsBackAsTheSameValues)
{
    // The least int is written as a subtraction because 2147483648 alone does not fit a 32-bit
    // int, so its negation would not have type int. XML parsers may turn a raw CR LF into LF, so
    // the text entry compares equal only if its carriage return survives.
    ValueMap original {
        {"int", Value(-2147483647 - 1)},
        {"double", Value(0.1)},
        {"third", Value(1.0 / 3.0)},
        {"huge", Value(1e300)},
        {"yes", Value(true)},
        {"no", Value(false)},
        {"text", Value("<&> \"quoted\" 'single'\r\n\ttab")},
        {"blank", Value(" ")},
        {"nested",
         Value(ValueMap {{"list", Value(ValueVector {Value(1), Value("two"), Value(ValueVector {})})},
                         {"inner", Value(ValueMap {})}})},
    };
    EXPECT_EQ(PropertyList::mapFromString(PropertyList::toXml(original)), original);

    ValueVector vector {Value(ValueMap {{"k", Value(7)}}), Value("x")};
    EXPECT_EQ(PropertyList::vectorFromString(PropertyList::toXml(vector)), vector);
}

TEST(PropertyListTest, WritesFloatsShortestAndKeysSorted)
{
    ValueMap map {{"b", Value(0.1f)}, {"a", Value(2.5f)}, {"skipped", Value()}};
    std::string xml = PropertyList::toXml(map);

    // Widened to double, 0.1f is about 0.10000000149; the writer must use the shortest digits that
    // still give the same float, as the exact comparison below confirms.
    EXPECT_NE(xml.find("<real>0.1</real>"), std::string::npos) << xml;
    EXPECT_LT(xml.find("<key>a</key>"), xml.find("<key>b</key>")) << xml;
    // A default-constructed Value leaves no trace, not even its key, which is why two entries are
    // read back from three.
    EXPECT_EQ(xml.find("skipped"), std::string::npos) << xml;
    ValueMap read = PropertyList::mapFromString(xml);
    EXPECT_EQ(read["b"].asFloat(), 0.1f);
    EXPECT_EQ(read.size(), 2u);
}

TEST(PropertyListTest, FilesRoundTripThroughFileUtils)
{
    ScratchFolder folder("PropertyListTest");
    const std::string path = folder.file("craft_play_cache.plist");
    ValueMap cache {{"20261225", Value(ValueVector {Value(57), Value(58)})}};

    ASSERT_TRUE(FileUtils::getInstance()->writeToFile(cache, path));
    EXPECT_EQ(FileUtils::getInstance()->getValueMapFromFile(path), cache);

    ValueVector list {Value("a"), Value(1.5)};
    ASSERT_TRUE(FileUtils::getInstance()->writeValueVectorToFile(list, folder.file("list.plist")));
    EXPECT_EQ(FileUtils::getInstance()->getValueVectorFromFile(folder.file("list.plist")), list);

    EXPECT_TRUE(FileUtils::getInstance()->getValueMapFromFile(folder.file("missing.plist")).empty());
    // The parent folder does not exist, and the write is expected to fail rather than create it.
    EXPECT_FALSE(PropertyList::writeToFile(cache, folder.file("missing/folder.plist")));
}

} // namespace
