#pragma once

#include "platform/base/Size.h"

// The design size of a stage and the screen's aspect class.
class WindowUtil {
public:
    static const platform::Size BASE_RESOLUTION;

    WindowUtil() = delete;

    static platform::Size getLevelSize();
    // The window size minus the level size, in each direction.
    static platform::Size getDiffSize();
    // 3 near 4:3, 2 near 3:2, 1 near 16:9 and wider; decided once per director from the frame size.
    static int getDAR();
    // The aspect class of a frame size in pixels; 1 for an empty frame.
    static int aspectClassOf(const platform::Size& frame);

private:
    static int dar;
    // The serial of the director whose view gave dar.
    static unsigned int darDirector;
};
