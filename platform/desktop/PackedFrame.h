#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class Texture2D;

// RGBA pixels of a recorded frame kept deflated (a drawn screen packs to a small part of
// its size), unpacked into a texture when shown.
class PackedFrame {
public:
    // Empty when the pixels do not fill width × height or cannot be packed.
    static PackedFrame pack(const std::vector<std::uint8_t>& pixels, int width, int height);

    bool empty() const { return _deflated.empty(); }
    std::size_t packedBytes() const { return _deflated.size(); }
    // Gives the texture the frame's pixels and size; false when empty or unreadable.
    bool unpackInto(Texture2D* texture) const;

private:
    std::vector<std::uint8_t> _deflated;
    int _width = 0;
    int _height = 0;
};

} // namespace platform
