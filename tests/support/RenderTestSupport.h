#pragma once

#include "platform/base/AffineTransform.h"
#include "platform/base/Color.h"
#include "platform/render/Vertex.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class GLRenderHost;
class HeadlessGLContext;
class Image;
class Node;
class Renderer;
class Texture2D;
} // namespace platform

// The shared headless GL context of a 320 x 240 frame showing design units 1:1,
// resources found as the game finds them, the writable folder under the test
// output folder.
namespace rendertest {

constexpr int FRAME_WIDTH = 320;
constexpr int FRAME_HEIGHT = 240;

platform::HeadlessGLContext* context();
platform::GLRenderHost* host();
// Folder for the pictures a person may look at, ending in "/".
std::string outputFolder();

// Begins a frame, lets `queue` add commands (or visits `root` with the flags),
// renders, and returns the frame, top row first, saved as <name>.png in the output
// folder. Flags 0 visit like the director does: only changed transforms update.
platform::Image* renderFrame(const std::string& name, platform::Node* root, std::uint32_t flags = 1);
platform::Image* renderCommands(const std::string& name, void (*queue)(platform::Renderer*));

// Pixel at (x, y) with y counted from the bottom, as scene units are.
platform::Color4B pixel(const platform::Image* image, int x, int y);
// Each channel within `tolerance` of the expected one.
bool near(const platform::Color4B& actual, const platform::Color4B& expected, int tolerance = 3);
std::string describe(const platform::Color4B& color);

// A quad of a solid colour (premultiplied) from (x, y) with size w, h.
std::array<platform::Vertex, 4> solidQuad(float x, float y, float w, float h, const platform::Color4B& color);

// One frame of a test sheet: its name and its rectangle in the picture, top row first.
struct SheetFrame {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
// Saves the RGBA pixels (straight alpha, top row first) as <name>.png in the output
// folder's `subfolder` with a sheet <name>.plist of the frames; returns the sheet's path.
std::string writeSheet(const std::string& subfolder, const std::string& name, const std::vector<std::uint8_t>& pixels,
                       int width, int height, const std::vector<SheetFrame>& frames);

// Sets the texture to 4 x 4 texels of the colour (taken as premultiplied).
void fillSolid(platform::Texture2D* texture, const platform::Color4B& color);

// Ends the frame's autoreleases.
void drainPool();

} // namespace rendertest
