#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// Writes an 8-bit RGB or RGBA PNG a row at a time, each row stored with the "up" filter
// and deflated as it comes, so neither the whole picture nor its filtered rows are held.
// The file tells sRGB and no other colour space, as PngRowReader and PlainPng read it.
class PngRowWriter {
public:
    // The file's bytes are appended to `out`, which must outlive the writer.
    PngRowWriter(int width, int height, bool hasAlpha, std::vector<std::uint8_t>* out);
    ~PngRowWriter();
    PngRowWriter(const PngRowWriter&) = delete;
    PngRowWriter& operator=(const PngRowWriter&) = delete;

    // The next row's pixels, 3 or 4 bytes each; false once a row was refused or all are written.
    bool writeRow(const std::uint8_t* pixels);
    // Ends the file once every row is written; false otherwise or when deflating failed.
    bool finish();

private:
    struct Deflater;

    bool deflate(int flush);

    std::vector<std::uint8_t>* _out;
    std::unique_ptr<Deflater> _deflater;
    std::size_t _rowBytes = 0;
    int _rowsLeft = 0;
    std::vector<std::uint8_t> _previous;
    std::vector<std::uint8_t> _filtered;
    std::vector<std::uint8_t> _deflated;
    std::uint32_t _adler = 1;
    std::size_t _dataStart = 0;
    bool _failed = false;
};

} // namespace platform
