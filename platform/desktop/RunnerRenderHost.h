#pragma once

#include "platform/scene/RenderHost.h"

#include <chrono>
#include <functional>

namespace platform {

class GLRenderHost;
class Node;

// Wraps the GL render host for the runner: measures the time spent rendering and
// presenting, in wall time and in the thread's CPU time, keeps the draw calls, lets the
// runner read the scene's frame before the overlay is drawn over it, and the finished
// frame before it is presented.
class RunnerRenderHost : public RenderHost {
public:
    explicit RunnerRenderHost(GLRenderHost* host) : _host(host) {}

    Renderer* beginFrame() override;
    void endFrame() override;
    void present() override;

    // Runs with the finished frame still in the framebuffer.
    void setBeforePresent(std::function<void()> callback) { _beforePresent = std::move(callback); }
    // Runs once the scene is drawn, before the overlay.
    void setAfterScene(std::function<void()> callback) { _afterScene = std::move(callback); }
    // Asked as each frame begins: true when the runner reads that frame back.
    void setReadsFrame(std::function<bool()> reads) { _readsFrame = std::move(reads); }
    // Drawn over every scene while it has children; not owned.
    void setOverlay(Node* overlay) { _overlay = overlay; }

    // Of the frames since the last call; resets them.
    double takeRenderSeconds();
    double takeRenderCpuSeconds();
    unsigned int takeDrawCalls();
    bool takePresented();

    GLRenderHost* getHost() const { return _host; }

private:
    GLRenderHost* _host;
    std::function<void()> _beforePresent;
    std::function<void()> _afterScene;
    std::function<bool()> _readsFrame;
    Node* _overlay = nullptr;
    std::chrono::steady_clock::time_point _frameStart;
    double _frameCpuStart = 0.0;
    double _renderSeconds = 0.0;
    double _renderCpuSeconds = 0.0;
    unsigned int _drawCalls = 0;
    bool _presented = false;
};

} // namespace platform
