/*
 * Turns time marks into section lengths. addTimeStep() queues a time and a colour; updateFrame()
 * pairs neighbouring marks, stores the differences and queues a fresh start mark. In a running
 * frame there is thus one mark more than there are colours.
 */
#include "ui/PerformanceRecorder.h"

#include <memory>

PerformanceRecorder* PerformanceRecorder::getInstance()
{
    static const std::unique_ptr<PerformanceRecorder> instance(new PerformanceRecorder());
    return instance.get();
}

void PerformanceRecorder::setTimeSource(std::function<Clock::time_point()> now)
{
    _now = std::move(now);
}

void PerformanceRecorder::addTimeStep(const platform::Color3B& color)
{
    _marks.push(_now());
    _colors.push(color);
}

void PerformanceRecorder::updateFrame()
{
    // The very first call may find no marks; it then only opens a frame.
    if (!_marks.empty()) {
        Clock::time_point previous = _marks.front();
        _marks.pop();
        // Marks at 0, 4 and 10 ms leave two after the start is popped, giving sections of 0.004
        // and 0.006 seconds.
        _durations.resize(_marks.size());
        for (Section& section : _durations) {
            const Clock::time_point mark = _marks.front();
            _marks.pop();
            const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(mark - previous).count();
            section = Section(_colors.front(), static_cast<float>(micros) / 1000000.0f);
            _colors.pop();
            previous = mark;
        }
    }
    _marks = {};
    _colors = {};
    // The frame start carries no colour.
    _marks.push(_now());
}
