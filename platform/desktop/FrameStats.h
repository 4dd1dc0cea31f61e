#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// Per-frame timings of the runner's phases, the render thread's CPU time and the draw
// calls of each frame, summed up as median and 95th percentile for --stats.
class FrameStats {
public:
    struct Sample {
        double inputSeconds = 0.0;
        double updateSeconds = 0.0;
        double renderSeconds = 0.0;
        unsigned int drawCalls = 0;
        // CPU time of the thread while it rendered; with a software GL that rasterizes on
        // the calling thread it holds the rasterizing as well, and does not move with the
        // machine's load as the wall time does.
        double renderCpuSeconds = 0.0;
    };

    struct Spread {
        double median = 0.0;
        double p95 = 0.0;
    };

    void add(const Sample& sample) { _samples.push_back(sample); }

    Spread input() const;
    Spread update() const;
    Spread render() const;
    Spread renderCpu() const;
    Spread drawCalls() const;

    // Several lines: frame count, then one line per phase in milliseconds and one of the
    // render CPU time, then draw calls.
    std::string summary() const;

    // Nearest-rank percentile (0 to 100) of the values; 0 when there are none.
    static double percentile(std::vector<double> values, double percent);

private:
    template <typename Field>
    Spread spreadOf(Field field) const;

    std::vector<Sample> _samples;
};

} // namespace platform
