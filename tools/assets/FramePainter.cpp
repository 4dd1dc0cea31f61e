/*
 * Paints a parsed picture by running its steps one after another on a single canvas, so the order
 * in the manifest decides what lies on top. The step's name picks a routine for text, emoji,
 * decorations or, for the remaining names, shapes. Each routine turns the step's text arguments
 * and options into numbers and paints just before drawing. Bad input surfaces as a ManifestError
 * carrying the step's line, and errors of the emoji and decoration code are converted to it too.
 */
#include "tools/assets/FramePainter.h"

#include "platform/text/FontLibrary.h"
#include "platform/text/TextImage.h"
#include "tools/assets/DecorationPainter.h"
#include "tools/assets/EmojiPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace assets {

namespace {

// Reads the whole text as one finite number. "12px" fails because parsing stops before the end,
// and "nan" or an overflowing "1e99" fails the finite test, so later size and scale arithmetic
// starts from real values.
float number(const DrawStep& step, const std::string& text)
{
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value)) {
        throw ManifestError(step.line, step.name + ": bad number '" + text + "'");
    }
    return value;
}

// Splits at commas and parses each part, so "10,20,30" gives three values and the gap in "1,,2" is
// an error. The number of values is left for the caller to check.
std::vector<float> numberList(const DrawStep& step, const std::string& text)
{
    std::vector<float> values;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, ',')) {
        values.push_back(number(step, part));
    }
    return values;
}

// Must run before argument(), which indexes the list without a check of its own.
void expectArguments(const DrawStep& step, std::size_t count)
{
    if (step.arguments.size() != count) {
        throw ManifestError(step.line, step.name + " takes " + std::to_string(count) + " arguments");
    }
}

float argument(const DrawStep& step, std::size_t index)
{
    return number(step, step.arguments[index]);
}

// Paint::parse reports failure by its return value; this turns it into an error with the step's
// line.
Paint paintOption(const DrawStep& step, const std::string& text)
{
    Paint paint;
    if (!Paint::parse(text, paint)) {
        throw ManifestError(step.line, step.name + ": bad paint '" + text + "'");
    }
    return paint;
}

// Builds the geometry only; fill and stroke are handled by drawShape. A name that matches no shape
// ends in the throw at the bottom, which makes this the place where unknown steps of the whole
// manifest are caught.
Shape shapeOf(const DrawStep& step)
{
    if (step.name == "rect") {
        expectArguments(step, 4);
        // The corner radius is optional, and without it the rectangle is built with radius 0.
        const auto radius = step.options.find("r");
        return Shape::roundedRect(argument(step, 0), argument(step, 1), argument(step, 2), argument(step, 3),
                                  radius == step.options.end() ? 0.0f : number(step, radius->second));
    }
    if (step.name == "circle") {
        expectArguments(step, 3);
        return Shape::circle(argument(step, 0), argument(step, 1), argument(step, 2));
    }
    if (step.name == "line") {
        expectArguments(step, 5);
        return Shape::line(argument(step, 0), argument(step, 1), argument(step, 2), argument(step, 3),
                           argument(step, 4));
    }
    if (step.name == "poly") {
        // The count varies here, so a minimum is tested in place of expectArguments: fewer than
        // three points enclose no area.
        if (step.arguments.size() < 3) {
            throw ManifestError(step.line, "poly needs at least 3 points");
        }
        std::vector<std::pair<float, float>> points;
        for (const std::string& point : step.arguments) {
            // Each argument is one point written as a pair: "4,9" becomes x 4 and y 9.
            const std::vector<float> xy = numberList(step, point);
            if (xy.size() != 2) {
                throw ManifestError(step.line, "poly: bad point '" + point + "'");
            }
            points.emplace_back(xy[0], xy[1]);
        }
        return Shape::polygon(std::move(points));
    }
    throw ManifestError(step.line, "unknown step '" + step.name + "'");
}

void drawShape(Canvas& canvas, const DrawStep& step)
{
    // The shape is built before the options are checked, so a misspelt step name is reported as
    // unknown and not as lacking a fill.
    const Shape shape = shapeOf(step);
    const auto fill = step.options.find("fill");
    const auto stroke = step.options.find("stroke");
    const auto soft = step.options.find("soft");
    if (fill == step.options.end() && stroke == step.options.end()) {
        throw ManifestError(step.line, step.name + " needs fill= or stroke=");
    }
    // Fill goes first so that the stroke, which runs inside the shape's edge, is drawn over it.
    // The soft option applies to the fill alone and defaults to 0.
    if (fill != step.options.end()) {
        canvas.fill(shape, paintOption(step, fill->second),
                    soft == step.options.end() ? 0.0f : number(step, soft->second));
    }
    if (stroke != step.options.end()) {
        // The last colon separates the width, so a paint text may itself contain colons: "a:b:3"
        // splits into paint "a:b" and width "3".
        const std::size_t colon = stroke->second.rfind(':');
        if (colon == std::string::npos) {
            throw ManifestError(step.line, step.name + ": stroke needs <paint>:<width>");
        }
        canvas.strokeInside(shape, paintOption(step, stroke->second.substr(0, colon)),
                            number(step, stroke->second.substr(colon + 1)));
    }
}

// Lays the words out in a box, renders them as a coverage image and colours that with the paint.
// Without options the box is the whole canvas, the words are centred both ways and the paint is
// opaque black.
void drawText(Canvas& canvas, const DrawStep& step)
{
    expectArguments(step, 2);
    const float size = argument(step, 1);
    if (size <= 0.0f) {
        throw ManifestError(step.line, "text: size must be positive");
    }
    std::vector<float> box {0.0f, 0.0f, static_cast<float>(canvas.getWidth()), static_cast<float>(canvas.getHeight())};
    if (auto found = step.options.find("box"); found != step.options.end()) {
        // Replaces the default box entirely, so all four values must be given. The last two become
        // the layout's dimensions and the first two its position on the canvas.
        box = numberList(step, found->second);
        if (box.size() != 4) {
            throw ManifestError(step.line, "text: box needs x,y,w,h");
        }
    }
    platform::TextLayoutOptions options;
    options.fontSize = size;
    options.dimensions = platform::Size(box[2], box[3]);
    options.vAlignment = platform::TextVAlignment::CENTER;
    options.hAlignment = platform::TextHAlignment::CENTER;
    // Only the horizontal alignment can be chosen. "center" needs no branch of its own because it
    // is already set, while other words are refused.
    if (auto found = step.options.find("align"); found != step.options.end()) {
        if (found->second == "left") {
            options.hAlignment = platform::TextHAlignment::LEFT;
        } else if (found->second == "right") {
            options.hAlignment = platform::TextHAlignment::RIGHT;
        } else if (found->second != "center") {
            throw ManifestError(step.line, "text: align is left, center or right");
        }
    }
    // A null chain means no font could be found, and the message names the searched directory to
    // help put that right.
    const platform::FontChain* chain = platform::FontLibrary::getInstance().getSystemFontChain("");
    if (chain == nullptr) {
        throw ManifestError(step.line, "text: no fonts in " + platform::FontLibrary::getInstance().getFontDirectory());
    }
    const auto fill = step.options.find("fill");
    const Paint paint =
        fill == step.options.end() ? Paint::solid({0.0f, 0.0f, 0.0f, 1.0f}) : paintOption(step, fill->second);
    const platform::TextLayout layout = platform::TextLayout::create(step.arguments[0], *chain, options);
    // The coverage image is placed at whole pixels, so a fractional box corner is rounded: 10.6
    // becomes 11.
    canvas.drawCoverage(platform::TextImage::render(layout, size), static_cast<int>(std::lround(box[0])),
                        static_cast<int>(std::lround(box[1])), paint);
}

// "flag <region>" or "emoji <hex code point> ...", fitted to the frame.
void drawEmoji(Canvas& canvas, const DrawStep& step)
{
    const Bounds frame {0.0f, 0.0f, static_cast<float>(canvas.getWidth()), static_cast<float>(canvas.getHeight())};
    try {
        if (step.name == "flag") {
            expectArguments(step, 1);
            canvas.drawImage(EmojiPicture::flag(step.arguments[0]), frame);
            return;
        }
        // With no arguments this string stays empty, shapes to no glyph, and render throws for it,
        // so "emoji" alone ends as an error below.
        std::u32string codePoints;
        for (const std::string& hex : step.arguments) {
            char* end = nullptr;
            const unsigned long codePoint = std::strtoul(hex.c_str(), &end, 16);
            // 0x10FFFF is the highest Unicode code point. A number too large for strtoul comes
            // back as its maximum value and fails the same test.
            if (hex.empty() || end != hex.c_str() + hex.size() || codePoint > 0x10FFFF) {
                throw ManifestError(step.line, "emoji: bad code point '" + hex + "'");
            }
            codePoints.push_back(static_cast<char32_t>(codePoint));
        }
        canvas.drawImage(EmojiPicture::render(codePoints), frame);
    } catch (const ManifestError&) {
        // ManifestError is itself a std::runtime_error. Without this clause, placed first, the
        // handler below would wrap it again and repeat the line and step name in the message.
        throw;
    } catch (const std::runtime_error& error) {
        throw ManifestError(step.line, step.name + ": " + error.what());
    }
}

// "decoration <kind> fill=<paint> accent=<paint> [fit=<w>x<h>]": drawn at the proportions of a
// w x h picture, fitted and centred in the frame (the whole frame without fit=).
void drawDecoration(Canvas& canvas, const DrawStep& step)
{
    expectArguments(step, 1);
    const auto fill = step.options.find("fill");
    const auto accent = step.options.find("accent");
    if (fill == step.options.end() || accent == step.options.end()) {
        throw ManifestError(step.line, "decoration needs fill= and accent=");
    }
    const float frameWidth = static_cast<float>(canvas.getWidth());
    const float frameHeight = static_cast<float>(canvas.getHeight());
    Bounds box {0.0f, 0.0f, frameWidth, frameHeight};
    if (auto found = step.options.find("fit"); found != step.options.end()) {
        const std::size_t cross = found->second.find('x');
        // Without an 'x', substr takes the whole text as the width and the height becomes 0, which
        // the next check refuses. So "fit=200" gives the fit message, and the divisions below
        // never see a zero.
        const float width = number(step, found->second.substr(0, cross));
        const float height = cross == std::string::npos ? 0.0f : number(step, found->second.substr(cross + 1));
        if (width <= 0.0f || height <= 0.0f) {
            throw ManifestError(step.line, "decoration: fit needs <w>x<h>");
        }
        // The smaller ratio makes both sides fit. For fit=200x100 in a 100x100 frame the ratios
        // are 0.5 and 1, so the scale is 0.5 and the box is 100 by 50, starting at x 0 and y 25.
        const float scale = std::min(frameWidth / width, frameHeight / height);
        box = {(frameWidth - width * scale) / 2.0f, (frameHeight - height * scale) / 2.0f, width * scale,
               height * scale};
    }
    try {
        DecorationPainter::draw(canvas, step.arguments[0], paintOption(step, fill->second),
                                paintOption(step, accent->second), box);
    } catch (const std::invalid_argument& error) {
        // An unknown kind arrives as std::invalid_argument, which knows no line; it is added here.
        // A ManifestError from a bad paint is a different type and passes through unchanged.
        throw ManifestError(step.line, error.what());
    }
}

} // namespace

// The canvas takes its size from the entry, and each step draws on what the earlier ones left. A
// step that throws ends the picture, and no partial canvas is returned.
Canvas FramePainter::paint(const PictureEntry& picture)
{
    Canvas canvas(picture.width, picture.height);
    for (const DrawStep& step : picture.steps) {
        if (step.name == "text") {
            drawText(canvas, step);
        } else if (step.name == "flag" || step.name == "emoji") {
            drawEmoji(canvas, step);
        } else if (step.name == "decoration") {
            drawDecoration(canvas, step);
        } else {
            drawShape(canvas, step);
        }
    }
    return canvas;
}

} // namespace assets
