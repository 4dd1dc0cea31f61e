#pragma once

#include "platform/base/Rect.h"
#include "platform/desktop/PackedFrame.h"

#include <vector>

namespace platform {

// The desktop's gameplay recording: while a recording runs and is not paused, every
// few frames a small copy of the shown design area goes into a texture. A new recording
// starts from nothing; a full recording keeps every other frame and takes half as many
// from then on, so the frames always span the whole play.
class ReplayRecorder {
public:
    static constexpr int FRAME_WIDTH = 284;
    static constexpr int FRAME_HEIGHT = 160;
    static constexpr unsigned int MAX_FRAMES = 240;
    // Drawn frames between two copies at the start of a recording.
    static constexpr unsigned int FIRST_STEP = 6;

    // After every drawn frame, with the default framebuffer bound; `shown` in pixels.
    void frameDrawn(bool recording, bool paused, const Rect& shown);

    const std::vector<PackedFrame>& getFrames() const { return _frames; }
    // Drawn frames between two kept copies.
    unsigned int getStep() const { return _step; }

private:
    void capture(const Rect& shown);

    std::vector<PackedFrame> _frames;
    unsigned int _step = FIRST_STEP;
    unsigned int _sinceCopy = 0;
    bool _wasRecording = false;
};

} // namespace platform
