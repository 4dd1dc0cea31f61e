/*
 * Keeps packed copies of the drawn screen while a recording runs, thinning them as it grows so
 * that a long one still spans its whole length. The frames stay after recording stops, until the
 * next one starts.
 */
#include "platform/desktop/ReplayRecorder.h"

#include "platform/render/FramebufferReader.h"

#include <cstdio>
#include <utility>

namespace platform {

void ReplayRecorder::frameDrawn(bool recording, bool paused, const Rect& shown)
{
    if (recording && !_wasRecording) {
        _frames.clear();
        _step = FIRST_STEP;
        _sinceCopy = 0;
    }
    _wasRecording = recording;
    // The counter rises only while recording and not paused, so pauses leave no gap in the step.
    if (!recording || paused || ++_sinceCopy < _step) {
        return;
    }
    _sinceCopy = 0;
    // When full, every second frame goes: 0, 1, 2, 3 become 0, 2. Doubling the step spaces new
    // copies like the kept ones.
    if (_frames.size() == MAX_FRAMES) {
        std::vector<PackedFrame> kept;
        for (std::size_t i = 0; i < _frames.size(); i += 2) {
            kept.push_back(std::move(_frames[i]));
        }
        _frames = std::move(kept);
        _step *= 2;
    }
    capture(shown);
}

void ReplayRecorder::capture(const Rect& shown)
{
    PackedFrame frame = PackedFrame::pack(
        FramebufferReader::readScaled(static_cast<int>(shown.origin.x), static_cast<int>(shown.origin.y),
                                      static_cast<int>(shown.size.width), static_cast<int>(shown.size.height),
                                      FRAME_WIDTH, FRAME_HEIGHT),
        FRAME_WIDTH, FRAME_HEIGHT);
    if (frame.empty()) {
        std::fprintf(stderr, "plinkora: cannot keep a frame of the recording\n");
        return;
    }
    _frames.push_back(std::move(frame));
}

} // namespace platform
