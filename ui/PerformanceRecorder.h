#pragma once

#include "platform/base/Color.h"

#include <chrono>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

// Measures the sections of a frame: code marks the end of each section with a colour,
// and once per frame the marks become a list of (colour, seconds) pairs. A development
// aid; PerformanceRecordRenderer shows the list.
class PerformanceRecorder {
public:
    using Clock = std::chrono::steady_clock;
    using Section = std::pair<platform::Color3B, float>;

    static PerformanceRecorder* getInstance();

    PerformanceRecorder(const PerformanceRecorder&) = delete;
    PerformanceRecorder& operator=(const PerformanceRecorder&) = delete;

    // Marks the end of a section now.
    void addTimeStep(const platform::Color3B& color);
    // Closes the current frame (its sections replace the last frame's) and opens the next.
    void updateFrame();
    // The sections of the last closed frame, in order.
    const std::vector<Section>& getDurationData() const { return _durations; }

    // Where "now" comes from; the steady clock unless replaced (tests drive their own).
    void setTimeSource(std::function<Clock::time_point()> now);

private:
    PerformanceRecorder() = default;

    std::function<Clock::time_point()> _now = [] { return Clock::now(); };
    std::queue<Clock::time_point> _marks;
    std::queue<platform::Color3B> _colors;
    std::vector<Section> _durations;
};
