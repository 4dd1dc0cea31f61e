#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

// Writes straight-alpha RGBA8888 rows (top first) as a PNG with fixed settings and
// no time stamp, so equal pixels give equal bytes. False when the file cannot be written.
class PngWriter {
public:
    static bool write(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height);
};

} // namespace assets
