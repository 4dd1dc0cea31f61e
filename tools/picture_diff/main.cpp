// plinkora_picture_diff <a.png> <b.png> [most difference]: compares two screenshots.
// Prints the pixels that differ and the largest difference of one channel. Exits 0 when
// both have one size and no channel differs by more than the allowed amount (default 1,
// a rounding difference), 1 when they differ more or cannot be read, 2 for a bad command
// line.
#include "platform/render/Image.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int channelDifference(std::uint32_t a, std::uint32_t b)
{
    int largest = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int difference =
            std::abs(static_cast<int>((a >> shift) & 0xFFu) - static_cast<int>((b >> shift) & 0xFFu));
        largest = std::max(largest, difference);
    }
    return largest;
}

} // namespace

int main(int argc, char** argv)
{
    char* end = nullptr;
    const long allowed = argc == 4 ? std::strtol(argv[3], &end, 10) : 1;
    if ((argc != 3 && argc != 4) || (argc == 4 && (end == argv[3] || *end != '\0' || allowed < 0))) {
        std::fprintf(stderr, "usage: %s <a.png> <b.png> [most difference of a channel, default 1]\n", argv[0]);
        return 2;
    }
    platform::Image images[2];
    for (int i = 0; i < 2; ++i) {
        if (!images[i].initWithImageFile(argv[1 + i])) {
            std::fprintf(stderr, "%s: cannot be read as a picture\n", argv[1 + i]);
            return 1;
        }
    }
    if (images[0].getWidth() != images[1].getWidth() || images[0].getHeight() != images[1].getHeight()) {
        std::printf("sizes differ: %dx%d and %dx%d\n", images[0].getWidth(), images[0].getHeight(),
                    images[1].getWidth(), images[1].getHeight());
        return 1;
    }
    long differing = 0;
    int largest = 0;
    for (int y = 0; y < images[0].getHeight(); ++y) {
        for (int x = 0; x < images[0].getWidth(); ++x) {
            const int difference = channelDifference(images[0].getPixel(x, y), images[1].getPixel(x, y));
            differing += difference > 0 ? 1 : 0;
            largest = std::max(largest, difference);
        }
    }
    std::printf("%ld pixels differ, by at most %d\n", differing, largest);
    return largest <= allowed ? 0 : 1;
}
