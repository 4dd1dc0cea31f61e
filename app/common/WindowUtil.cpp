/*
 * Gives the fixed design size of a level, the window's difference from it, and a coarse aspect
 * class of the screen. The class is measured from the director's view and cached in two statics,
 * the value and the serial of the director it came from.
 */
#include "app/common/WindowUtil.h"

#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"

#include <algorithm>
#include <cmath>

const platform::Size WindowUtil::BASE_RESOLUTION(1136.0f, 640.0f);
int WindowUtil::dar = 0;
unsigned int WindowUtil::darDirector = 0;

namespace {

constexpr double RATIO_4_3 = 1.34;
constexpr double RATIO_3_2 = 1.5;
constexpr double RATIO_16_9 = 1.78;

int aspectClass(double ratio)
{
    // Picks the nearer reference ratio: 1.40 is 0.06 from 1.34 and 0.10 from 1.5, so it gives 3.
    if (ratio <= RATIO_4_3 || std::abs(ratio - RATIO_4_3) < std::abs(ratio - RATIO_3_2)) {
        return 3;
    }
    if (ratio <= RATIO_3_2 || std::abs(ratio - RATIO_3_2) < std::abs(ratio - RATIO_16_9)) {
        return 2;
    }
    return 1;
}

} // namespace

platform::Size WindowUtil::getLevelSize()
{
    return BASE_RESOLUTION;
}

platform::Size WindowUtil::getDiffSize()
{
    const platform::Size window = platform::Director::getInstance()->getWinSize();
    const platform::Size level = getLevelSize();
    return platform::Size(window.width - level.width, window.height - level.height);
}

int WindowUtil::getDAR()
{
    // A new director comes with a view of its own: what an earlier one measured is forgotten.
    const platform::Director* director = platform::Director::getInstance();
    if (dar != 0 && darDirector == director->getSerial()) {
        return dar;
    }
    const platform::GLView* view = director->getOpenGLView();
    // Without a view the answer is provisional and not cached, so a later call still measures the
    // real frame.
    if (view == nullptr) {
        return 1;
    }
    dar = aspectClassOf(view->getFrameSize());
    darDirector = director->getSerial();
    return dar;
}

int WindowUtil::aspectClassOf(const platform::Size& frame)
{
    // Longer over shorter makes portrait and landscape frames give the same class.
    const double longer = std::max(frame.width, frame.height);
    const double shorter = std::min(frame.width, frame.height);
    return shorter > 0.0 ? aspectClass(longer / shorter) : 1;
}
