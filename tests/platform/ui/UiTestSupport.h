#pragma once

#include "platform/base/Vec2.h"
#include "platform/scene/EventTouch.h"
#include "tests/support/HeadlessDirectorFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::uitest {

// Every test gets a fresh director, a 1136 x 640 design window and a running scene, stepped
// but not drawn. Touches go through the view, as the runners deliver them.
class UiFixture : public HeadlessDirectorFixture {
protected:
    UiFixture() : HeadlessDirectorFixture(undrawn()) {}

    void touch(TouchPhase phase, int id, const Vec2& point);
    void tap(const Vec2& point, int id = 0);
    // Down at `from`, moves in `steps` equal steps to `to`, then up.
    void drag(const Vec2& from, const Vec2& to, int steps, int id = 0);
    // A swallowing-free listener under every node: logs "under.<phase>" for touches
    // nothing above claimed.
    void listenUnderneath(std::vector<std::string>* log);

private:
    static HeadlessSetUp undrawn()
    {
        HeadlessSetUp setUp;
        setUp.draws = false;
        return setUp;
    }
};

} // namespace platform::uitest
