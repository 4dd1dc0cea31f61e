/*
 * Collects one sample a frame and, on request, condenses each measure into a median and a 95th
 * percentile. The accessors hand spreadOf a lambda that picks one field; spreadOf copies that
 * field out of the samples and calls percentile twice. Nothing is cached, so each call works
 * through the whole run again.
 */
#include "platform/desktop/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

double FrameStats::percentile(std::vector<double> values, double percent)
{
    if (values.empty()) {
        return 0.0;
    }
    // The values came in by copy, so sorting leaves the caller's order alone.
    std::sort(values.begin(), values.end());
    // Ten values at 95 percent give 9.5, rounded up to rank 10, the largest; four values at 50
    // give rank 2, the lower middle one, with no averaging.
    auto rank = static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(values.size())));
    // Percent 0 gives rank 0, which the clamp lifts to 1 so that the index cannot wrap below zero.
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

template <typename Field>
FrameStats::Spread FrameStats::spreadOf(Field field) const
{
    std::vector<double> values;
    values.reserve(_samples.size());
    for (const Sample& sample : _samples) {
        values.push_back(static_cast<double>(field(sample)));
    }
    return Spread {percentile(values, 50.0), percentile(values, 95.0)};
}

FrameStats::Spread FrameStats::input() const
{
    return spreadOf([](const Sample& s) { return s.inputSeconds; });
}

FrameStats::Spread FrameStats::update() const
{
    return spreadOf([](const Sample& s) { return s.updateSeconds; });
}

FrameStats::Spread FrameStats::render() const
{
    return spreadOf([](const Sample& s) { return s.renderSeconds; });
}

FrameStats::Spread FrameStats::renderCpu() const
{
    return spreadOf([](const Sample& s) { return s.renderCpuSeconds; });
}

FrameStats::Spread FrameStats::drawCalls() const
{
    return spreadOf([](const Sample& s) { return s.drawCalls; });
}

std::string FrameStats::summary() const
{
    std::string text = "frames: " + std::to_string(_samples.size()) + "\n";
    char line[128];
    const std::pair<const char*, Spread> phases[] = {
        {"input", input()}, {"update", update()}, {"render", render()}, {"render CPU", renderCpu()}};
    for (const auto& [name, spread] : phases) {
        std::snprintf(line, sizeof line, "%-7s median %.3f ms, p95 %.3f ms\n", name, spread.median * 1000.0,
                      spread.p95 * 1000.0);
        text += line;
    }
    Spread calls = drawCalls();
    std::snprintf(line, sizeof line, "draw calls per frame: median %.0f, p95 %.0f\n", calls.median, calls.p95);
    text += line;
    return text;
}

} // namespace platform
