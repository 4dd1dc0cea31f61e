#pragma once

#include "platform/base/Size.h"
#include "platform/scene/RenderHost.h"

namespace platform {

class GLSurface;
class Image;

// Renders the director's frames into a surface: binds and clears its framebuffer,
// sets the viewport to the view's design area (the whole frame with an explicit design
// size) and the projection to the design window,
// executes the renderer's queue, and swaps. Asked to, it neither draws nor swaps a frame
// that would draw the same picture as the one shown (Renderer::renderUnlessUnchanged).
class GLRenderHost : public RenderHost {
public:
    // The surface is not owned and must outlive the host.
    explicit GLRenderHost(GLSurface* surface);
    ~GLRenderHost() override;

    Renderer* beginFrame() override;
    void endFrame() override;
    void present() override;

    // The design window the projection covers; the director's window size when unset.
    void setDesignSize(const Size& size) { _designSize = size; }

    // Off until set: frames are drawn whatever they show.
    void setLeavesUnchangedFramesUndrawn(bool leaves) { _leavesUnchangedFramesUndrawn = leaves; }
    // The next frame is read back (captureFrame, a copy): it is drawn even when unchanged,
    // as a swapped surface need not keep the picture it showed.
    void readNextFrame() { _nextFrameRead = true; }
    // The frame as drawn so far (after endFrame: the finished frame), top row first.
    Image* captureFrame() const;

private:
    GLSurface* _surface;
    Size _designSize;
    bool _leavesUnchangedFramesUndrawn = false;
    bool _nextFrameRead = false;
    bool _drawsEvenIfUnchanged = true;
    bool _drawnSincePresent = false;
};

} // namespace platform
