/*
 * Checks which object kinds a player may place in the editor. A kind is available when it has no
 * area condition, when an area later than its condition is playable, or when it was unlocked
 * explicitly. The tests drive this through the stored player data and read it back from
 * UnlockObjectUtils.
 */
#include "craft/editor/UnlockObjectUtils.h"

#include "tests/player/PlayerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class UnlockObjectUtilsTest : public player_test::PlayerFixture {
protected:
    // Areas 1 to latest playable.
    static void playUpTo(int latest)
    {
        // Areas are only ever added, so within one test a second call can raise the progress but
        // not lower it.
        for (int area = 1; area <= latest; ++area) {
            UserDataManager::getInstance()->setPlayable(area);
        }
    }

    static bool isAvailable(object::Type type)
    {
        const std::vector<object::Type> available = UnlockObjectUtils::getAvailableObjects();
        return std::find(available.begin(), available.end(), type) != available.end();
    }
};

TEST_F(UnlockObjectUtilsTest, ANewPlayerHasEveryKindButTheFiveThatWaitForAnArea)
{
    std::vector<object::Type> expected;
    // Builds the expected list in rising order of kind, so the comparison below also fixes the
    // order in which kinds are returned.
    for (int kind = 0; kind <= UnlockObjectUtils::LAST_KIND; ++kind) {
        if (kind != 4 && kind != 6 && kind != 7 && kind != 11 && kind != 15) {
            expected.push_back(static_cast<object::Type>(kind));
        }
    }
    EXPECT_EQ(UnlockObjectUtils::getAvailableObjects(), expected);
}

TEST_F(UnlockObjectUtilsTest, AKindOpensOnceALaterAreaIsPlayable)
{
    // In order of progress: each row's kinds are locked with their area as the latest
    // playable one and open with the next.
    struct Case {
        std::vector<object::Type> types;
        int area;
    };
    // The rows have to stay sorted by area. Progress carries over from row to row, and a row
    // placed after a later area would find its kinds already open.
    const Case cases[] = {
        {{object::CANT_TOUCH_AREA}, 3},
        {{object::LASER, object::SWITCH}, 5},
        {{object::ROTATE_FLOOR}, 7},
        {{object::FADE_OUT_OBJECT}, 9},
    };
    for (const Case& c : cases) {
        playUpTo(c.area);
        for (object::Type type : c.types) {
            EXPECT_FALSE(isAvailable(type)) << type << " at " << c.area;
            EXPECT_EQ(UnlockObjectUtils::getAreaCondition(type), c.area) << type;
        }
        // The condition names the last area at which the kind is still closed: the laser is locked
        // at area 5 and opens at 6.
        playUpTo(c.area + 1);
        for (object::Type type : c.types) {
            EXPECT_TRUE(isAvailable(type)) << type << " at " << c.area + 1;
        }
    }
    EXPECT_EQ(UnlockObjectUtils::getAreaCondition(object::BOX), UnlockObjectUtils::NO_CONDITION);
}

TEST_F(UnlockObjectUtilsTest, TheExplicitListOpensAKindAtAnyProgressAndIsWrittenOnce)
{
    UnlockObjectUtils::unlockObject(object::LASER);
    EXPECT_TRUE(isAvailable(object::LASER));
    // The switch waits for the same area as the laser, yet unlocking one does not open the other.
    EXPECT_FALSE(isAvailable(object::SWITCH));
    UnlockObjectUtils::unlockObject(object::LASER);
    EXPECT_EQ(UserDataManager::getInstance()->getUnlockedObjects(), UserDataManager::Words {object::LASER});
}

} // namespace
