// plinkora_picture_check <png> <least colours>: tells a drawn frame from a blank one.
// Exits 0 when the picture holds at least that many distinct colours, 1 when it holds
// fewer or cannot be read, 2 for a bad command line.
#include "platform/render/Image.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_set>

namespace {

// Distinct RGBA values, counting stops once `enough` are seen.
std::size_t countColours(const platform::Image& image, std::size_t enough)
{
    std::unordered_set<std::uint32_t> colours;
    for (int y = 0; y < image.getHeight() && colours.size() < enough; ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            colours.insert(image.getPixel(x, y));
        }
    }
    return colours.size();
}

} // namespace

int main(int argc, char** argv)
{
    char* end = nullptr;
    const unsigned long least = argc == 3 ? std::strtoul(argv[2], &end, 10) : 0;
    if (argc != 3 || end == argv[2] || *end != '\0' || least == 0) {
        std::fprintf(stderr, "usage: %s <png> <least distinct colours, 1 or more>\n", argv[0]);
        return 2;
    }
    platform::Image image;
    if (!image.initWithImageFile(argv[1])) {
        std::fprintf(stderr, "%s: cannot be read as a picture\n", argv[1]);
        return 1;
    }
    const std::size_t found = countColours(image, least);
    if (found < least) {
        std::fprintf(stderr, "%s: %zu distinct colours, fewer than %lu: the frame is blank\n", argv[1], found, least);
        return 1;
    }
    std::printf("%s: %dx%d, at least %lu distinct colours\n", argv[1], image.getWidth(), image.getHeight(), least);
    return 0;
}
