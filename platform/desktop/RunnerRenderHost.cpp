/*
 * Passes each frame on to the wrapped host and adds up what it costs. beginFrame starts the
 * clocks, endFrame and present add the elapsed wall and CPU time to running sums, and the take
 * methods hand those sums out and set them back to zero. The runner's callbacks run between the
 * timed stretches.
 */
#include "platform/desktop/RunnerRenderHost.h"

#include "platform/render/GLRenderHost.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

#include <ctime>

namespace platform {

namespace {

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Counts the calling thread's processor time, so time spent blocked or asleep shows in the wall
// time but not here.
double threadCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

Renderer* RunnerRenderHost::beginFrame()
{
    _frameStart = std::chrono::steady_clock::now();
    _frameCpuStart = threadCpuSeconds();
    // The host has to hear of a read-back before its own beginFrame, so the question is asked
    // first.
    if (_readsFrame && _readsFrame()) {
        _host->readNextFrame();
    }
    return _host->beginFrame();
}

void RunnerRenderHost::endFrame()
{
    Renderer* renderer = Renderer::getInstance();
    _host->endFrame();
    _renderSeconds += secondsSince(_frameStart);
    _renderCpuSeconds += threadCpuSeconds() - _frameCpuStart;
    // Read before the overlay is drawn, because the overlay's pass ends the host's frame a second
    // time and adds its own count.
    _drawCalls += static_cast<unsigned int>(renderer->getDrawnBatches());
    if (_afterScene) {
        _afterScene();
    }
    if (_overlay != nullptr && _overlay->getChildrenCount() > 0) {
        // A fresh start time keeps the after-scene callback's work out of the sums.
        const auto overlayStart = std::chrono::steady_clock::now();
        const double overlayCpuStart = threadCpuSeconds();
        _overlay->visit(renderer, AffineTransform::IDENTITY, 0);
        _host->endFrame();
        _renderSeconds += secondsSince(overlayStart);
        _renderCpuSeconds += threadCpuSeconds() - overlayCpuStart;
        _drawCalls += static_cast<unsigned int>(renderer->getDrawnBatches());
    }
}

void RunnerRenderHost::present()
{
    // The read-back belongs to the runner, not to the frame's rendering.
    if (_beforePresent) {
        _beforePresent();
    }
    // Taken after the callback, so that reading pixels back is not counted as presenting.
    auto presentStart = std::chrono::steady_clock::now();
    const double presentCpuStart = threadCpuSeconds();
    _host->present();
    _renderSeconds += secondsSince(presentStart);
    _renderCpuSeconds += threadCpuSeconds() - presentCpuStart;
    _presented = true;
}

double RunnerRenderHost::takeRenderSeconds()
{
    double seconds = _renderSeconds;
    _renderSeconds = 0.0;
    return seconds;
}

double RunnerRenderHost::takeRenderCpuSeconds()
{
    double seconds = _renderCpuSeconds;
    _renderCpuSeconds = 0.0;
    return seconds;
}

unsigned int RunnerRenderHost::takeDrawCalls()
{
    unsigned int calls = _drawCalls;
    _drawCalls = 0;
    return calls;
}

bool RunnerRenderHost::takePresented()
{
    bool presented = _presented;
    _presented = false;
    return presented;
}

} // namespace platform
