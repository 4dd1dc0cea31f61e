#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Reads a PNG a few rows at a time, so the whole decoded picture is never held. Only
// files whose stored rows are already the RGBA8888 a full decode gives are taken: 8 bits
// a channel, RGBA, not interlaced, sRGB or no colour space given (no gamma, chromaticity
// or profile chunk).
class PngRowReader {
public:
    PngRowReader() = default;
    ~PngRowReader();
    PngRowReader(const PngRowReader&) = delete;
    PngRowReader& operator=(const PngRowReader&) = delete;

    // False when the data is not such a PNG (or no PNG at all); the data must outlive the reader.
    bool open(const std::uint8_t* data, std::size_t length);
    // The next `count` rows, top row first, into `out`; false on a damaged file or past its end.
    bool readRows(std::uint8_t* out, int count);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }

private:
    struct Source {
        const std::uint8_t* data = nullptr;
        std::size_t length = 0;
        std::size_t offset = 0;
    };

    void close();
    static void readFromSource(void* png, std::uint8_t* out, std::size_t length);

    void* _png = nullptr;
    void* _info = nullptr;
    Source _source;
    int _width = 0;
    int _height = 0;
    int _rowsRead = 0;
};

} // namespace platform
