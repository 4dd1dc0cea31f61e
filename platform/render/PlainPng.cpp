#include "platform/render/PlainPng.h"

#include "platform/render/Image.h"

#include <libdeflate.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {

namespace {

constexpr std::size_t SIGNATURE_BYTES = 8;
constexpr std::size_t CHANNELS = 4;

std::uint32_t bigEndian32(const std::uint8_t* bytes)
{
    return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8) |
        std::uint32_t(bytes[3]);
}

struct Chunk {
    const std::uint8_t* type = nullptr;
    const std::uint8_t* data = nullptr;
    std::size_t length = 0;

    bool is(const char* name) const { return std::memcmp(type, name, 4) == 0; }
};

// Walks the chunks after the signature, each checked against its bounds and checksum.
class ChunkReader {
public:
    ChunkReader(const std::uint8_t* data, std::size_t length) : _data(data), _length(length) {}

    // False at the end of the data or on a damaged chunk.
    bool next(Chunk* chunk)
    {
        if (_length - _offset < 12) {
            return false;
        }
        const std::size_t length = bigEndian32(_data + _offset);
        if (length > _length - _offset - 12) {
            return false;
        }
        const std::uint8_t* type = _data + _offset + 4;
        const std::uint32_t stored = bigEndian32(type + 4 + length);
        if (static_cast<std::uint32_t>(libdeflate_crc32(0, type, length + 4)) != stored) {
            return false;
        }
        *chunk = Chunk {type, type + 4, length};
        _offset += length + 12;
        return true;
    }

private:
    const std::uint8_t* _data;
    std::size_t _length;
    std::size_t _offset = SIGNATURE_BYTES;
};

// The size from the header chunk, when it is the first chunk and tells plain rows.
std::optional<PlainPng::Size> plainHeader(const Chunk& header)
{
    if (!header.is("IHDR") || header.length != 13) {
        return std::nullopt;
    }
    const std::uint32_t width = bigEndian32(header.data);
    const std::uint32_t height = bigEndian32(header.data + 4);
    const std::uint8_t* format = header.data + 8;
    // Bit depth 8, colour type RGBA, deflate, adaptive filtering, no interlace.
    const bool plain = format[0] == 8 && format[1] == 6 && format[2] == 0 && format[3] == 0 && format[4] == 0;
    if (!plain || width == 0 || height == 0 || width > static_cast<std::uint32_t>(Image::MAX_DIMENSION) ||
        height > static_cast<std::uint32_t>(Image::MAX_DIMENSION)) {
        return std::nullopt;
    }
    return PlainPng::Size {static_cast<int>(width), static_cast<int>(height)};
}

// Up to the first pixel chunk, whose place `reader` is left after; none when the file is
// not plain or ends first.
std::optional<PlainPng::Size> readUpToPixels(ChunkReader& reader, Chunk* firstPixels)
{
    Chunk chunk;
    if (!reader.next(&chunk)) {
        return std::nullopt;
    }
    const std::optional<PlainPng::Size> size = plainHeader(chunk);
    bool standardColours = false;
    bool colourSpace = false;
    bool profile = false;
    while (size && reader.next(&chunk)) {
        if (chunk.is("IDAT")) {
            // An sRGB chunk brings its own gamma and chromaticities: those agree with the output.
            if (profile || (colourSpace && !standardColours)) {
                return std::nullopt;
            }
            *firstPixels = chunk;
            return size;
        }
        standardColours = standardColours || chunk.is("sRGB");
        colourSpace = colourSpace || chunk.is("gAMA") || chunk.is("cHRM");
        profile = profile || chunk.is("iCCP");
    }
    return std::nullopt;
}

// The neighbour nearest to left + up - upLeft; the distances worked out without that sum.
std::uint8_t paeth(std::uint8_t left, std::uint8_t up, std::uint8_t upLeft)
{
    const int toLeft = std::abs(int(up) - int(upLeft));
    const int toUp = std::abs(int(left) - int(upLeft));
    const int toUpLeft = std::abs(int(left) + int(up) - 2 * int(upLeft));
    const std::uint8_t upOrUpLeft = toUp <= toUpLeft ? up : upLeft;
    return toLeft <= toUp && toLeft <= toUpLeft ? left : upOrUpLeft;
}

// Undoes row filter `filter` from `in` into `out`, given the row above (zeros for the
// first); `out` may start before `in` in the same buffer. The first pixel has no left
// neighbour, so it is done on its own and the loops need no test. False for an unknown filter.
bool unfilterRow(std::uint8_t filter, const std::uint8_t* in, std::uint8_t* out, const std::uint8_t* above,
                 std::size_t rowBytes)
{
    switch (filter) {
    case 0:
        std::memmove(out, in, rowBytes);
        return true;
    case 1:
        std::memmove(out, in, CHANNELS);
        for (std::size_t i = CHANNELS; i < rowBytes; ++i) {
            out[i] = static_cast<std::uint8_t>(in[i] + out[i - CHANNELS]);
        }
        return true;
    case 2:
        for (std::size_t i = 0; i < rowBytes; ++i) {
            out[i] = static_cast<std::uint8_t>(in[i] + above[i]);
        }
        return true;
    case 3:
        for (std::size_t i = 0; i < CHANNELS; ++i) {
            out[i] = static_cast<std::uint8_t>(in[i] + above[i] / 2);
        }
        for (std::size_t i = CHANNELS; i < rowBytes; ++i) {
            out[i] = static_cast<std::uint8_t>(in[i] + (unsigned(out[i - CHANNELS]) + unsigned(above[i])) / 2);
        }
        return true;
    case 4:
        // With no left neighbour the predictor is the byte above.
        for (std::size_t i = 0; i < CHANNELS; ++i) {
            out[i] = static_cast<std::uint8_t>(in[i] + above[i]);
        }
        for (std::size_t i = CHANNELS; i < rowBytes; ++i) {
            out[i] = static_cast<std::uint8_t>(in[i] + paeth(out[i - CHANNELS], above[i], above[i - CHANNELS]));
        }
        return true;
    default:
        return false;
    }
}

struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};

} // namespace

std::optional<PlainPng::Size> PlainPng::sizeOf(const std::uint8_t* data, std::size_t length)
{
    if (Image::detectFormat(data, length) != Image::Format::PNG) {
        return std::nullopt;
    }
    ChunkReader reader(data, length);
    Chunk pixels;
    return readUpToPixels(reader, &pixels);
}

std::optional<PlainPng::Size> PlainPng::decode(const std::uint8_t* data, std::size_t length,
                                               std::vector<std::uint8_t>* rgba)
{
    if (Image::detectFormat(data, length) != Image::Format::PNG) {
        return std::nullopt;
    }
    ChunkReader reader(data, length);
    Chunk chunk;
    const std::optional<Size> size = readUpToPixels(reader, &chunk);
    if (!size) {
        return std::nullopt;
    }
    // The pixel chunks follow one another; most files split them, so they are joined.
    std::vector<std::uint8_t> compressed(chunk.data, chunk.data + chunk.length);
    bool more = reader.next(&chunk);
    while (more && chunk.is("IDAT")) {
        compressed.insert(compressed.end(), chunk.data, chunk.data + chunk.length);
        more = reader.next(&chunk);
    }
    // A file cut short after its pixels lacks at least its end chunk.
    if (!more) {
        return std::nullopt;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(size->width) * CHANNELS;
    const std::size_t height = static_cast<std::size_t>(size->height);
    // Each stored row is led by its filter byte.
    const std::size_t storedBytes = height * (rowBytes + 1);
    std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor(libdeflate_alloc_decompressor());
    if (decompressor == nullptr) {
        return std::nullopt;
    }
    std::vector<std::uint8_t>& rows = *rgba;
    rows.resize(storedBytes);
    std::size_t inflated = 0;
    if (libdeflate_zlib_decompress(decompressor.get(), compressed.data(), compressed.size(), rows.data(), storedBytes,
                                   &inflated) != LIBDEFLATE_SUCCESS ||
        inflated != storedBytes) {
        rows.clear();
        return std::nullopt;
    }
    // In place: row y moves down by y + 1 bytes, onto bytes already read.
    const std::vector<std::uint8_t> zeros(rowBytes);
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* stored = rows.data() + y * (rowBytes + 1);
        std::uint8_t* out = rows.data() + y * rowBytes;
        if (!unfilterRow(stored[0], stored + 1, out, y == 0 ? zeros.data() : out - rowBytes, rowBytes)) {
            rows.clear();
            return std::nullopt;
        }
    }
    rows.resize(height * rowBytes);
    return size;
}

} // namespace platform
