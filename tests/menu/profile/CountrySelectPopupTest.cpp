/*
 * Opens the country picker through the popup manager and checks its grid, its tap rule and its
 * callback. The callback given by openPicker appends to a list in the fixture, so a test can read
 * which code was reported and how often. That list outlives a single picker, so a test that reads
 * it after a second opening clears it first.
 */
#include "menu/profile/CountrySelectPopup.h"

#include "core/localize/Country.h"
#include "tests/menu/MenuFixture.h"
#include "ui/CountryBoard.h"
#include "ui/table/PKScrollView.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CountrySelectPopupTest : public menu_test::MenuFixture {
protected:
    CountrySelectPopup* openPicker(const std::string& code)
    {
        CountrySelectPopup* picker =
            CountrySelectPopup::create(code, [this](const std::string& chosen) { choices.push_back(chosen); });
        popups()->open(picker, nullptr);
        runFor(0.5f);
        return picker;
    }

    std::vector<std::string> choices;
};

TEST_F(CountrySelectPopupTest, EveryCountryHasABoardAndTheCurrentRowOpensOnTop)
{
    ASSERT_EQ(zf::core::Country::getCountries().size(), 249u);
    struct Case {
        std::string code;
        int row;
    };
    // The listed row is only a fallback: the loop below replaces it when a board carries the code.
    // JP therefore gets its row from the boards, while Z0 matches none and is expected to open at
    // row 0.
    for (const Case& c : {Case {"AD", 0}, Case {"JP", -1}, Case {"Z0", 0}, Case {"ZW", 82}}) {
        SCOPED_TRACE(c.code);
        CountrySelectPopup* picker = openPicker(c.code);
        const auto& boards = picker->getBoards();
        ASSERT_EQ(boards.size(), 249u);
        EXPECT_EQ(boards.front()->getCountryCode(), "AD");
        // 249 boards in 3 columns make 83 rows of 90 points, a height of 7470. Positions are
        // centres counted from the bottom, so the first row lies at 7470 - 45 = 7425.
        EXPECT_EQ(boards.front()->getPosition(), platform::Vec2(150.0f, 7470.0f - 45.0f));
        EXPECT_EQ(boards.back()->getPosition(), platform::Vec2(750.0f, 45.0f)) << "column 2 of row 82";
        int row = c.row;
        for (std::size_t i = 0; i < boards.size(); ++i) {
            if (boards[i]->getCountryCode() == c.code) {
                row = static_cast<int>(i / 3);
            }
        }
        // Row 0 gives 360 - 7470 = -7110, and row 82 gives 90 * 86 - 7470 = 270.
        EXPECT_EQ(picker->getScrollView()->getContentOffset(),
                  platform::Vec2(0.0f, 90.0f * static_cast<float>(row + 4) - 7470.0f));
        popups()->closeAll();
    }
}

TEST_F(CountrySelectPopupTest, ATapOfAtMostThirtyPointsChoosesItsBoardOnceAndCloses)
{
    struct Case {
        float moved;
        bool chooses;
    };
    for (const Case& c : {Case {30.0f, true}, Case {30.01f, false}}) {
        SCOPED_TRACE(c.moved);
        choices.clear();
        CountrySelectPopup* picker = openPicker("AD");
        CountryBoard* board = picker->getBoards()[4];
        // The movement is centred on the board, 15 points to each side for 30, so that its length
        // decides the result and not a finger that left the board.
        const platform::Vec2 start = onScreen(board) - platform::Vec2(c.moved / 2.0f, 0.0f);
        touch(platform::TouchPhase::BEGAN, start);
        touch(platform::TouchPhase::ENDED, start + platform::Vec2(c.moved, 0.0f));
        runFor(0.5f);
        EXPECT_EQ(choices,
                  c.chooses ? std::vector<std::string> {board->getCountryCode()} : std::vector<std::string> {});
        EXPECT_EQ(topPopup<CountrySelectPopup>() == nullptr, c.chooses);
        popups()->closeAll();
    }
}

TEST_F(CountrySelectPopupTest, TheCurrentCountryIsReportedTooAndClosingReportsNothing)
{
    CountrySelectPopup* picker = openPicker("AE");
    press(picker->getBoards()[1]);
    runFor(0.5f);
    EXPECT_EQ(choices, std::vector<std::string> {"AE"});

    choices.clear();
    openPicker("AE");
    EXPECT_TRUE(popups()->informAndroidBackKeyEvent());
    runFor(0.5f);
    EXPECT_TRUE(choices.empty());
}

} // namespace
