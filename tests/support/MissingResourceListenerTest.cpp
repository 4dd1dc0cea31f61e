/*
 * Calls the listener's hooks by hand, inside a running test, and catches the failures they add.
 * Misses are reported straight to the shared record, so no sprite or shader has to be loaded. Each
 * test leaves the record empty, because OnTestStart or OnTestEnd clears it.
 */
#include "tests/support/MissingResourceListener.h"

#include "platform/render/MissingResources.h"
#include "tests/support/ExpectedMissingFrame.h"

#include <gtest/gtest-spi.h>

namespace {

const testing::TestInfo& currentTest()
{
    return *testing::UnitTest::GetInstance()->current_test_info();
}

TEST(MissingResourceListenerTest, AMissingFrameOrShaderFailsTheTestThatAskedForIt)
{
    MissingResourceListener listener;
    EXPECT_NONFATAL_FAILURE(
        {
            platform::MissingResources::reportFrame("lock.png");
            listener.OnTestEnd(currentTest());
        },
        "sprite frames asked for but not loaded: lock.png");
    // The macro accepts exactly one failure, so this also shows that the first call cleared the
    // record: a remaining lock.png would add a second one.
    EXPECT_NONFATAL_FAILURE(
        {
            platform::MissingResources::reportShader("res/shader/gray.fsh");
            listener.OnTestEnd(currentTest());
        },
        "shader files missing: res/shader/gray.fsh");
    EXPECT_TRUE(platform::MissingResources::frames().empty());
    EXPECT_TRUE(platform::MissingResources::shaders().empty());
}

TEST(MissingResourceListenerTest, ATestStartsWithAnEmptyRecord)
{
    platform::MissingResources::reportFrame("left over.png");
    MissingResourceListener().OnTestStart(currentTest());
    EXPECT_TRUE(platform::MissingResources::frames().empty());
}

TEST(MissingResourceListenerTest, AnExpectedMissIsForgivenInItsScopeAndByItsNameAlone)
{
    MissingResourceListener listener;
    platform::MissingResources::reportFrame("shadow.png");
    {
        ExpectedMissingFrame expected("shadow.png");
        platform::MissingResources::reportFrame("shadow.png");
        platform::MissingResources::reportFrame("lock.png");
    }
    platform::MissingResources::reportFrame("shadow.png");
    // The first shadow.png was reported before the scope and the last one after it; of the two
    // misses inside, only lock.png is kept.
    EXPECT_NONFATAL_FAILURE(listener.OnTestEnd(currentTest()),
                            "sprite frames asked for but not loaded: shadow.png, lock.png, shadow.png");
}

} // namespace
