/*
 * Drives the shared frame-time recorder with a hand-set clock and checks the sections it reports,
 * then how the overlay draws them. at() moves `now`, and the recorder reads it through the
 * injected time source. updateFrame() both closes the running frame and opens the next, and
 * addTimeStep() calls between two of them cut that span into coloured sections.
 */
#include "tests/ui/HeadlessSceneFixture.h"

#include "ui/PerformanceRecordRenderer.h"
#include "ui/PerformanceRecorder.h"

#include <chrono>

using namespace platform;
using Clock = PerformanceRecorder::Clock;

class PerformanceRecorderTest : public HeadlessSceneFixture {
protected:
    void SetUp() override
    {
        HeadlessSceneFixture::SetUp();
        recorder->setTimeSource([this] { return now; });
    }
    void TearDown() override
    {
        // The recorder is a singleton and outlives the test, while the source set in SetUp()
        // captured `this`; left in place, it would read a destroyed fixture.
        recorder->setTimeSource([] { return Clock::now(); });
        HeadlessSceneFixture::TearDown();
    }

    void at(int micros) { now = Clock::time_point(std::chrono::microseconds(micros)); }

    PerformanceRecorder* recorder = PerformanceRecorder::getInstance();
    Clock::time_point now;
};

TEST_F(PerformanceRecorderTest, SectionsCarryTheColourGivenAtTheirEnd)
{
    const Color3B red(255, 0, 0);
    const Color3B green(0, 255, 0);
    at(0);
    recorder->updateFrame();
    at(4000);
    recorder->addTimeStep(red);
    at(10000);
    recorder->addTimeStep(green);
    at(10500);
    // A section runs from the previous mark to its own, so green gets 10 - 4 = 6 ms. The 0.5 ms
    // after the last mark yields no section.
    recorder->updateFrame();
    ASSERT_EQ(recorder->getDurationData().size(), 2u);
    EXPECT_EQ(recorder->getDurationData()[0].first, red);
    EXPECT_FLOAT_EQ(recorder->getDurationData()[0].second, 0.004f);
    EXPECT_EQ(recorder->getDurationData()[1].first, green);
    EXPECT_FLOAT_EQ(recorder->getDurationData()[1].second, 0.006f);

    // The next frame starts at the close (10.5 ms); with no marks it has no sections.
    at(12500);
    recorder->addTimeStep(red);
    recorder->updateFrame();
    ASSERT_EQ(recorder->getDurationData().size(), 1u);
    EXPECT_FLOAT_EQ(recorder->getDurationData()[0].second, 0.002f);
    at(20000);
    recorder->updateFrame();
    EXPECT_TRUE(recorder->getDurationData().empty());
}

TEST_F(PerformanceRecorderTest, BarsShowOneFrameBudgetAcrossThePanel)
{
    // A section of 1/60 s (red) fills the panel; the next of 1/120 s (blue) runs past it.
    at(0);
    recorder->updateFrame();
    at(16667);
    recorder->addTimeStep(Color3B(255, 0, 0));
    at(25000);
    recorder->addTimeStep(Color3B(0, 0, 255));
    recorder->updateFrame();

    auto* overlay = PerformanceRecordRenderer::create();
    scene->addChild(overlay);
    runFrames(1);
    Image* frame = render("bars");
    const Color4B panel = pixel(frame, 21, 610);
    EXPECT_NEAR(panel.r, 204, 2);
    // Red spans 16.667 ms for 260 units and blue 8.333 ms for 130, so red runs from 22 to 282 and
    // blue on to 412, past the budget line near 284.
    EXPECT_EQ(pixel(frame, 150, 610), Color4B(255, 0, 0, 255));
    EXPECT_EQ(pixel(frame, 280, 610), Color4B(255, 0, 0, 255));
    EXPECT_EQ(pixel(frame, 340, 610), Color4B(0, 0, 255, 255));
    EXPECT_EQ(pixel(frame, 415, 610), Color4B(0, 0, 0, 255)) << "the blue bar is 130 wide, to 412";
    EXPECT_LT(pixel(frame, 284, 623).r, 60) << "budget line above the panel";
    EXPECT_EQ(pixel(frame, 150, 601), panel) << "bars leave the panel's border";

    // The overlay follows the recorder every frame.
    at(30000);
    recorder->updateFrame();
    runFrames(1);
    frame = render("empty");
    EXPECT_EQ(pixel(frame, 150, 610), panel);
}
