#include "platform/render/PngRowWriter.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr std::uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t FILTER_UP = 2;
constexpr std::uint8_t SRGB_PERCEPTUAL = 0;
// Speed over size: files are written while frames are drawn. Rows repeat their neighbours
// in most pictures written here (grid papers), so the "up" filter leaves deflate little to
// search.
constexpr int COMPRESSION_LEVEL = 3;
// A quarter of zlib's default hash table: it is cleared and slid through the cache with
// every window, and grid papers deflate a good quarter faster for 2 % more bytes.
constexpr int MEMORY_LEVEL = 4;
// The zlib stream's header: deflate with a 32 KiB window, a fast level.
constexpr std::uint8_t ZLIB_HEADER[2] = {0x78, 0x5e};
constexpr std::size_t DEFLATED_BYTES = 64 * 1024;

void appendBigEndian32(std::vector<std::uint8_t>* out, std::uint32_t value)
{
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                                   static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
    out->insert(out->end(), bytes, bytes + 4);
}

void storeBigEndian32(std::uint8_t* at, std::uint32_t value)
{
    at[0] = static_cast<std::uint8_t>(value >> 24);
    at[1] = static_cast<std::uint8_t>(value >> 16);
    at[2] = static_cast<std::uint8_t>(value >> 8);
    at[3] = static_cast<std::uint8_t>(value);
}

// Opens a chunk: its length (patched by closeChunk) and type. Returns where the length is.
std::size_t openChunk(std::vector<std::uint8_t>* out, const char* type)
{
    const std::size_t start = out->size();
    appendBigEndian32(out, 0);
    out->insert(out->end(), type, type + 4);
    return start;
}

void closeChunk(std::vector<std::uint8_t>* out, std::size_t start)
{
    const std::size_t length = out->size() - start - 8;
    storeBigEndian32(out->data() + start, static_cast<std::uint32_t>(length));
    appendBigEndian32(out, static_cast<std::uint32_t>(libdeflate_crc32(0, out->data() + start + 4, length + 4)));
}

// out[i] = a[i] - b[i] (mod 256), eight bytes at a time.
void subtractBytes(const std::uint8_t* a, const std::uint8_t* b, std::uint8_t* out, std::size_t count)
{
    constexpr std::uint64_t HIGH_BITS = 0x8080808080808080u;
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        // Each byte's high bit is set aside so that no borrow crosses into the next byte.
        const std::uint64_t difference = ((x | HIGH_BITS) - (y & ~HIGH_BITS)) ^ ((x ^ ~y) & HIGH_BITS);
        std::memcpy(out + i, &difference, 8);
    }
    for (; i < count; ++i) {
        out[i] = static_cast<std::uint8_t>(a[i] - b[i]);
    }
}

} // namespace

struct PngRowWriter::Deflater {
    z_stream stream {};
    bool open = false;
};

PngRowWriter::PngRowWriter(int width, int height, bool hasAlpha, std::vector<std::uint8_t>* out)
    : _out(out), _deflater(std::make_unique<Deflater>())
{
    // A chunk's length must fit 31 bits: such rows are refused.
    constexpr std::size_t MAX_ROW_BYTES = 0x7fffffff / 4;
    const std::size_t channels = hasAlpha ? 4 : 3;
    _failed = width <= 0 || height <= 0 || static_cast<std::size_t>(width) > MAX_ROW_BYTES / channels;
    if (_failed) {
        return;
    }
    _rowBytes = static_cast<std::size_t>(width) * channels;
    _rowsLeft = height;
    _previous.assign(_rowBytes, 0);
    _filtered.resize(_rowBytes + 1);
    _filtered[0] = FILTER_UP;
    _deflated.resize(DEFLATED_BYTES);

    out->insert(out->end(), SIGNATURE, SIGNATURE + sizeof SIGNATURE);
    const std::size_t header = openChunk(out, "IHDR");
    appendBigEndian32(out, static_cast<std::uint32_t>(width));
    appendBigEndian32(out, static_cast<std::uint32_t>(height));
    // 8 bits a channel, RGB(A), deflate, adaptive filters, no interlace.
    const std::uint8_t layout[5] = {8, static_cast<std::uint8_t>(hasAlpha ? 6 : 2), 0, 0, 0};
    out->insert(out->end(), layout, layout + 5);
    closeChunk(out, header);
    const std::size_t colourSpace = openChunk(out, "sRGB");
    out->push_back(SRGB_PERCEPTUAL);
    closeChunk(out, colourSpace);

    // Raw deflate, its zlib header and checksum written here: the checksum is taken faster
    // than zlib takes it.
    _failed =
        deflateInit2(&_deflater->stream, COMPRESSION_LEVEL, Z_DEFLATED, -15, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK;
    _deflater->open = !_failed;
    _dataStart = openChunk(out, "IDAT");
    out->insert(out->end(), ZLIB_HEADER, ZLIB_HEADER + 2);
}

PngRowWriter::~PngRowWriter()
{
    if (_deflater->open) {
        deflateEnd(&_deflater->stream);
    }
}

bool PngRowWriter::writeRow(const std::uint8_t* pixels)
{
    if (_failed || _rowsLeft == 0) {
        _failed = true;
        return false;
    }
    subtractBytes(pixels, _previous.data(), _filtered.data() + 1, _rowBytes);
    std::copy_n(pixels, _rowBytes, _previous.begin());
    _adler = libdeflate_adler32(_adler, _filtered.data(), _filtered.size());
    _deflater->stream.next_in = _filtered.data();
    _deflater->stream.avail_in = static_cast<uInt>(_filtered.size());
    --_rowsLeft;
    _failed = !deflate(Z_NO_FLUSH);
    return !_failed;
}

bool PngRowWriter::finish()
{
    if (_failed || _rowsLeft != 0 || !deflate(Z_FINISH)) {
        _failed = true;
        return false;
    }
    appendBigEndian32(_out, _adler);
    closeChunk(_out, _dataStart);
    closeChunk(_out, openChunk(_out, "IEND"));
    _rowsLeft = -1;
    return true;
}

bool PngRowWriter::deflate(int flush)
{
    z_stream& stream = _deflater->stream;
    for (;;) {
        stream.next_out = _deflated.data();
        stream.avail_out = static_cast<uInt>(_deflated.size());
        const int result = ::deflate(&stream, flush);
        _out->insert(_out->end(), _deflated.data(), _deflated.data() + (_deflated.size() - stream.avail_out));
        if (result == Z_STREAM_END) {
            return true;
        }
        // The row is taken once all its bytes went in and the output had room to spare.
        if (result == Z_STREAM_ERROR || (flush == Z_NO_FLUSH && stream.avail_in == 0 && stream.avail_out != 0)) {
            return result != Z_STREAM_ERROR;
        }
        // No progress was possible.
        if (result == Z_BUF_ERROR) {
            return false;
        }
    }
}

} // namespace platform
