#include "platform/desktop/ReplayRecorder.h"

#include "platform/render/FramebufferReader.h"
#include "platform/render/Texture2D.h"

#include <cstdio>

namespace platform {

void ReplayRecorder::frameDrawn(bool recording, bool paused, const Rect& shown)
{
    if (recording && !_wasRecording) {
        _frames.clear();
        _step = FIRST_STEP;
        _sinceCopy = 0;
    }
    _wasRecording = recording;
    if (!recording || paused || ++_sinceCopy < _step) {
        return;
    }
    _sinceCopy = 0;
    if (_frames.size() == MAX_FRAMES) {
        Vector<Texture2D*> kept;
        for (std::size_t i = 0; i < _frames.size(); i += 2) {
            kept.pushBack(_frames.at(i));
        }
        _frames = kept;
        _step *= 2;
    }
    capture(shown);
}

void ReplayRecorder::capture(const Rect& shown)
{
    auto* texture = new Texture2D();
    texture->autorelease();
    const Size size(static_cast<float>(FRAME_WIDTH), static_cast<float>(FRAME_HEIGHT));
    if (!texture->initWithData(nullptr, 0, Texture2D::PixelFormat::RGBA8888, FRAME_WIDTH, FRAME_HEIGHT, size) ||
        !FramebufferReader::copyIntoTexture(texture->getName(), FRAME_WIDTH, FRAME_HEIGHT,
                                            static_cast<int>(shown.origin.x), static_cast<int>(shown.origin.y),
                                            static_cast<int>(shown.size.width), static_cast<int>(shown.size.height))) {
        std::fprintf(stderr, "plinkora: cannot keep a frame of the recording\n");
        return;
    }
    _frames.pushBack(texture);
}

} // namespace platform
