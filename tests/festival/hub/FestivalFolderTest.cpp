/*
 * Checks four behaviours of the festival folder: the text made from the seconds left, which
 * festival's updates it accepts, the icon frame picked for a theme, and its growth and shrinking
 * under a touch. Folders are built from a tiny JSON record that holds nothing but an end value,
 * and the tests then read the label, the frame name or the scale. The missing-frame list is shared
 * state, so the theme test empties it after checking it.
 */
#include "festival/hub/FestivalFolder.h"
#include "festival/data/FestivalRemainData.h"
#include "platform/render/MissingResources.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "tests/festival/FestivalFixture.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using festival_test::FestivalFixture;

namespace {

class FestivalFolderTest : public FestivalFixture {
protected:
    // The value counts seconds left and is not a date: remain(10) makes a folder read "00:00:10".
    static FestivalRemainData* remain(std::int64_t end)
    {
        rapidjson::Document json;
        json.Parse(("{\"end_sec\":" + std::to_string(end) + "}").c_str());
        return FestivalRemainData::create(json);
    }
};

TEST_F(FestivalFolderTest, WholeDaysFromADayOnElseAClockTime)
{
    const std::string day = " " + LocalizeManager::getInstance()->localize("TIME_UNIT_DAY");
    // A day is 86400 seconds and days are rounded down, so 172799, one second short of two days,
    // still gives 1, while 86399 drops to the clock form. 3661 is 3600 + 60 + 1. Negative values
    // are held at zero. 4294967295 / 86400 is 49710.27, which also shows that values beyond a
    // signed 32-bit integer survive.
    const struct {
        std::int64_t seconds;
        std::string text;
    } cases[] = {{86400, "1" + day}, {172799, "1" + day}, {86399, "23:59:59"},          {0, "00:00:00"},
                 {-5, "00:00:00"},   {3661, "01:01:01"},  {4294967295LL, "49710" + day}};
    for (const auto& c : cases) {
        EXPECT_EQ(FestivalFolder::getRestTimeString(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(FestivalFolderTest, TheFolderFollowsOnlyItsOwnFestivalAndShowsItsTheme)
{
    FestivalFolder* folder = FestivalFolder::create(remain(10), festival::folder::CHRISTMAS);
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->getTimeLabel()->getString(), "00:00:10");
    // Id 5 belongs to another festival, so the label must stay as it was. The same data under id 4
    // reaches it.
    folder->onRemainDataChanged(5, remain(3));
    EXPECT_EQ(folder->getTimeLabel()->getString(), "00:00:10");
    folder->onRemainDataChanged(4, remain(3));
    EXPECT_EQ(folder->getTimeLabel()->getString(), "00:00:03");

    for (const auto& [theme, icon] : {std::pair {festival::folder::CHRISTMAS, "festival_folder_icon_christmas.png"},
                                      std::pair {festival::folder::JAPAN, "festival_folder_icon_japan.png"},
                                      std::pair {festival::folder::LOVE, "festival_folder_icon_love.png"}}) {
        EXPECT_EQ(FestivalFolder::iconFrameName(theme), icon);
    }
    EXPECT_EQ(FestivalFolder::iconFrameName(festival::folder::NONE), FestivalFolder::DEFAULT_ICON);
    EXPECT_EQ(FestivalFolder::iconFrameName(static_cast<festival::folder::Type>(3)), FestivalFolder::DEFAULT_ICON);
    // Theme 3 looked for the frame of its empty theme name, which no sheet holds.
    EXPECT_EQ(platform::MissingResources::frames(), std::vector<std::string> {"festival_folder_icon_.png"});
    platform::MissingResources::clear();
}

TEST_F(FestivalFolderTest, TouchingDownGrowsTheFolderAndLettingGoShrinksItBack)
{
    FestivalFolder* folder = FestivalFolder::create(remain(10), festival::folder::CHRISTMAS);
    scene->addChild(folder);
    folder->selected();
    // The scale changes over HIGHLIGHT_SECONDS, so each check waits that long after the touch
    // event.
    runFor(FestivalFolder::HIGHLIGHT_SECONDS);
    EXPECT_FLOAT_EQ(folder->getScale(), FestivalFolder::HIGHLIGHT_SCALE);
    folder->unselected();
    runFor(FestivalFolder::HIGHLIGHT_SECONDS);
    EXPECT_FLOAT_EQ(folder->getScale(), 1.0f);
}

} // namespace
