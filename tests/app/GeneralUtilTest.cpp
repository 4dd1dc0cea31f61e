#include "app/common/PercentUtil.h"
#include "app/common/StringUtil.h"
#include "app/common/VersionUtil.h"
#include "app/common/WindowUtil.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "tests/app/AppFixture.h"

#include <limits>
#include <tuple>

namespace {

TEST(PercentUtilTest, RatesChooseTheirPrecisionByTheFraction)
{
    // Whole percentages have no decimals and others have two, as 1/40 gives "2.50%". A zero whole,
    // a negative part or a part above the whole gives "0%".
    const std::tuple<int, int, const char*> cases[] = {
        {1, 2, "50%"}, {1, 3, "33.33%"}, {1, 8, "12.50%"}, {5, 4, "0%"},     {1, 0, "0%"},
        {-1, 4, "0%"}, {0, 7, "0%"},     {4, 4, "100%"},   {1, 40, "2.50%"},
    };
    for (const auto& [part, whole, text] : cases) {
        EXPECT_EQ(PercentUtil::calculatePercentage(part, whole), text) << part << "/" << whole;
    }
}

TEST(PercentUtilTest, InvalidValuesShowADash)
{
    const std::pair<float, const char*> cases[] = {
        {-1.0f, " - %"},
        {100.5f, " - %"},
        {-0.5f, " - %"},
        {12.5f, "12.5%"},
        {0.0f, "0.0%"},
        {100.0f, "100.0%"},
        {std::numeric_limits<float>::quiet_NaN(), " - %"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(PercentUtil::getPercentString(value), text) << value;
    }
}

TEST(StringUtilTest, TruncateCountsCharactersAndAddCommaGroupsThousands)
{
    EXPECT_EQ(StringUtil::truncate("abcdefgh", 5, "..."), "ab...");
    EXPECT_EQ(StringUtil::truncate("abc", 5, "..."), "abc");
    // The limit counts characters, not UTF-8 bytes, and includes the ellipsis: seven characters
    // become four and the mark.
    EXPECT_EQ(StringUtil::truncate("日本語のなまえ", 5, "…"), "日本語の…");
    // A limit shorter than the ellipsis cuts the ellipsis itself.
    EXPECT_EQ(StringUtil::truncate("abcdefgh", 2, "..."), "..");
    const std::pair<int, const char*> numbers[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {-1234, "-1,234"},
        {-123, "-123"},
        {2147483647, "2,147,483,647"},
    };
    for (const auto& [value, text] : numbers) {
        EXPECT_EQ(StringUtil::addComma(value), text);
    }
}

class VersionUtilTest : public AppFixture {};

TEST_F(VersionUtilTest, ComparesWithTheInstalledVersionOverCommonParts)
{
    auto facts = standIns.application().getFacts();
    facts.externalVersion = "1.4.2";
    standIns.application().setFacts(facts);
    // 0 means older than the installed version, 1 equal over the parts both have, 2 newer and 3
    // empty. Parts compare as numbers, so 1.4.10 is newer than 1.4.2.
    const std::pair<const char*, int> cases[] = {
        {"1.4.2", 1}, {"1.5", 2}, {"1.3.9", 0}, {"1.4", 1}, {"", 3}, {"1.4.10", 2}, {"x.y", 0}, {"2", 2},
    };
    for (const auto& [version, order] : cases) {
        EXPECT_EQ(VersionUtil::getComparedOrder(version), order) << version;
        EXPECT_EQ(VersionUtil::isVersionInstalled(version), order <= 1) << version;
    }
}

TEST(WindowUtilTest, AspectClassesOfCommonScreens)
{
    const std::pair<platform::Size, int> cases[] = {
        {{2048, 1536}, 3}, {{1536, 2048}, 3}, {{960, 640}, 2}, {{1920, 1080}, 1},
        {{1280, 800}, 2},  {{2400, 1080}, 1}, {{0, 0}, 1},
    };
    for (const auto& [frame, expected] : cases) {
        EXPECT_EQ(WindowUtil::aspectClassOf(frame), expected) << frame.width << "x" << frame.height;
    }
    EXPECT_EQ(WindowUtil::getLevelSize().width, 1136.0f);
    EXPECT_EQ(WindowUtil::getLevelSize().height, 640.0f);
}

class PlainView : public platform::GLView {};

// The class is kept while one director runs and measured again for the view of the next.
TEST(WindowUtilTest, EachNewDirectorMeasuresItsOwnView)
{
    const std::pair<platform::Size, int> screens[] = {{{1136, 640}, 1}, {{1024, 768}, 3}, {{960, 640}, 2}};
    for (const auto& [frame, expected] : screens) {
        platform::Director::destroyInstance();
        auto* view = new PlainView();
        view->setFrameSize(frame.width, frame.height);
        platform::Director::getInstance()->setOpenGLView(view);
        // Gives up the test's own reference; the view is used again below, so the director must be
        // holding it by then.
        view->release();
        EXPECT_EQ(WindowUtil::getDAR(), expected) << frame.width << "x" << frame.height;
        // This shape alone would give class 1, so the screens expecting 3 and 2 prove that the
        // first measurement is kept.
        view->setFrameSize(1920, 1080);
        EXPECT_EQ(WindowUtil::getDAR(), expected) << "kept while the director runs";
    }
    platform::Director::destroyInstance();
}

} // namespace
