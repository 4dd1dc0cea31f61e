#include "platform/scene/GLView.h"

#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventListenerTouchAllAtOnce.h"
#include "platform/scene/Touch.h"

#include "SceneTestSupport.h"

#include <gtest/gtest.h>

namespace platform::test {
namespace {

class PlainView : public GLView {
public:
    static PlainView* create() { return autoreleaseIfInitialized(new PlainView(), true); }
};

class GLViewTest : public DirectorFixture {
protected:
    void SetUp() override
    {
        DirectorFixture::SetUp();
        view = PlainView::create();
        director->setOpenGLView(view);
        Scene* scene = startScene();
        auto* listener = EventListenerTouchAllAtOnce::create();
        auto record = [this](const char* phase) {
            return [this, phase](const std::vector<Touch*>& touches, Event*) {
                for (Touch* touch : touches) {
                    seen.push_back({phase, touch->getId(), touch->getLocation(), touch->getPreviousLocation(),
                                    touch->getStartLocation(), touch->getDelta()});
                }
            };
        };
        listener->onTouchesBegan = record("began");
        listener->onTouchesMoved = record("moved");
        listener->onTouchesEnded = record("ended");
        listener->onTouchesCancelled = record("cancelled");
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    }

    struct Seen {
        std::string phase;
        int id;
        Vec2 location;
        Vec2 previous;
        Vec2 start;
        Vec2 delta;
    };
    PlainView* view = nullptr;
    std::vector<Seen> seen;
};

TEST_F(GLViewTest, TouchesKeepTheirHistoryFromBeganToEnded)
{
    view->handleTouch(TouchPhase::BEGAN, 3, Vec2(10, 20));
    view->handleTouch(TouchPhase::MOVED, 3, Vec2(15, 22));
    view->handleTouch(TouchPhase::ENDED, 3, Vec2(18, 30));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].location, Vec2(15, 22));
    EXPECT_EQ(seen[1].previous, Vec2(10, 20));
    EXPECT_EQ(seen[2].start, Vec2(10, 20));
    EXPECT_EQ(seen[2].delta, Vec2(3, 8));
    EXPECT_EQ(seen[2].phase, "ended");
}

TEST_F(GLViewTest, UnknownTouchesDuplicatesAndAnEleventhFingerAreIgnored)
{
    view->handleTouch(TouchPhase::MOVED, 1, Vec2::ZERO);
    view->handleTouch(TouchPhase::ENDED, 1, Vec2::ZERO);
    EXPECT_TRUE(seen.empty());
    for (int id = 0; id <= GLView::MAX_TOUCHES; ++id) {
        view->handleTouch(TouchPhase::BEGAN, id, Vec2::ZERO);
    }
    view->handleTouch(TouchPhase::BEGAN, 0, Vec2(5, 5));
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(GLView::MAX_TOUCHES));
    seen.clear();
    view->cancelAllTouches();
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(GLView::MAX_TOUCHES));
    EXPECT_EQ(seen.front().phase, "cancelled");
    view->handleTouch(TouchPhase::BEGAN, GLView::MAX_TOUCHES, Vec2::ZERO);
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(GLView::MAX_TOUCHES) + 1) << "room again after the cancel";
}

} // namespace
} // namespace platform::test
