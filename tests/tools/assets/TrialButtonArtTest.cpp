/*
 * Checks that the count on the pen buttons can still be read when the button is drawn faded as
 * disabled. It paints the real manifest pictures, blends them over white at the button's disabled
 * opacity, and measures the contrast between the darkest and lightest pixel where the count
 * stands.
 */
#include "tools/assets/FramePainter.h"
#include "ui/menu/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace assets {
namespace {

// Undoes the sRGB curve for one channel, from 0 to 255 into linear light from 0 to 1. Luminance
// has to be summed from linear values.
double channelLuminance(double value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

TEST(TrialButtonArtTest, ThePlaysLeftStandOutOnTheFadedButton)
{
    std::ifstream file(PLINKORA_SOURCE_DIR "/tools/assets/manifest.txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const Manifest manifest = Manifest::parse(text.str());
    const double alpha = Button::DISABLED_OPACITY / 255.0;
    for (const char* name : {"game_btn_pen_1.png", "game_btn_pen_2.png", "game_btn_pen_3.png"}) {
        SCOPED_TRACE(name);
        const auto picture = std::find_if(manifest.pictures.begin(), manifest.pictures.end(),
                                          [name](const PictureEntry& entry) { return entry.name == name; });
        // The iterator is dereferenced below, so a missing picture must stop the test.
        ASSERT_NE(picture, manifest.pictures.end());
        const Canvas canvas = FramePainter::paint(*picture);
        const std::vector<std::uint8_t> rgba = canvas.toRgba8();
        // The lower right quarter of the disc, where the count is, faded over white.
        double darkest = 1.0;
        // The start values are the opposite ends of the range, so the first pixel replaces both.
        double lightest = 0.0;
        int ink = 0;
        // One side serves both axes, so the pictures have to be square. For a side of 80 the loops
        // cover 40 to 69.
        const int size = canvas.getWidth();
        for (int y = size / 2; y < size * 7 / 8; ++y) {
            for (int x = size / 2; x < size * 7 / 8; ++x) {
                const std::size_t i = static_cast<std::size_t>(y * size + x) * 4;
                // The picture's own alpha times the fade; the rest of the pixel shows the white
                // behind it.
                const double coverage = alpha * rgba[i + 3] / 255.0;
                double luminance = 0.0;
                for (std::size_t c = 0; c < 3; ++c) {
                    const double weight = c == 0 ? 0.2126 : c == 1 ? 0.7152 : 0.0722;
                    luminance += weight * channelLuminance(rgba[i + c] * coverage + 255.0 * (1.0 - coverage));
                }
                darkest = std::min(darkest, luminance);
                lightest = std::max(lightest, luminance);
                // Ink is counted on the unfaded picture: little red and mostly opaque.
                ink += rgba[i] < 128 && rgba[i + 3] > 128 ? 1 : 0;
            }
        }
        // The usual contrast ratio, which runs from 1 for equal colours to 21 for black on white.
        EXPECT_GE((lightest + 0.05) / (darkest + 0.05), 2.5) << "contrast of the count on the faded disc";
        EXPECT_GE(ink, 120) << "pixels of the count";
    }
}

} // namespace
} // namespace assets
