/*
 * Draws nodes or raw render commands into a shared headless context and gives tests the image to
 * check, along with a PNG in the output folder. Both drawing functions begin a frame on the host,
 * fill it and leave the rest to finishFrame. The context and host functions set up the files
 * first, so tests may call them in any order. Other helpers make sheets, quads and textures as
 * input and compare colours. A global test environment makes the context before the first test
 * runs.
 */
#include "tests/support/RenderTestSupport.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/render/GLRenderHost.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Node.h"
#include "platform/storage/FileUtils.h"
#include "tests/support/SharedHeadlessContext.h"
#include "tests/support/TestOutputDir.h"
#include "tests/support/TestResources.h"

#include <gtest/gtest.h>

// Stops the build if the flag's value changes, so that the default in renderFrame's declaration
// cannot drift from it unnoticed.
static_assert(platform::Node::FLAGS_TRANSFORM_DIRTY == 1, "renderFrame's default flags");

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

using namespace platform;

namespace rendertest {

namespace {

// Made on first use: the writable folder under the test output folder and resources found
// as the game finds them.
void setUpFiles()
{
    // A local static is initialised once, so later calls skip the lambda and leave the search
    // folders and writable path as they are, even when a test has changed them since.
    static const bool done = [] {
        useTestResources();
        const std::filesystem::path writable = testOutputDir() / "writable";
        std::filesystem::create_directories(writable);
        FileUtils::getInstance()->setWritablePath(writable.string() + "/");
        return true;
    }();
    (void)done;
}

// Ends the frame before capturing it, so the image holds all that was queued. A second frame of
// the same name overwrites the first one's PNG.
Image* finishFrame(const std::string& name)
{
    host()->endFrame();
    Image* frame = host()->captureFrame();
    frame->saveToFile(outputFolder() + name + ".png");
    return frame;
}

} // namespace

HeadlessGLContext* context()
{
    setUpFiles();
    return sharedHeadlessContext(FRAME_WIDTH, FRAME_HEIGHT);
}

GLRenderHost* host()
{
    setUpFiles();
    return sharedRenderHost(FRAME_WIDTH, FRAME_HEIGHT, Size(FRAME_WIDTH, FRAME_HEIGHT));
}

std::string outputFolder()
{
    std::filesystem::create_directories(testOutputDir());
    return testOutputDir().string() + "/";
}

// Writes a PNG and a matching plist side by side and returns the plist's path. A frame at (2, 3)
// of size 4 x 5 is written as {{2,3},{4,5}}. Names go into the XML unescaped, so they must not
// contain characters such as & or <.
std::string writeSheet(const std::string& subfolder, const std::string& name, const std::vector<std::uint8_t>& pixels,
                       int width, int height, const std::vector<SheetFrame>& frames)
{
    const std::string folder = outputFolder() + subfolder + "/";
    std::filesystem::create_directories(folder);
    Image image;
    image.initWithRawData(pixels.data(), width, height, false);
    image.saveToFile(folder + name + ".png");
    std::ofstream plist(folder + name + ".plist");
    plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n";
    for (const SheetFrame& frame : frames) {
        plist << "  <key>" << frame.name << "</key><dict><key>frame</key><string>{{" << frame.x << ',' << frame.y
              << "},{" << frame.width << ',' << frame.height << "}}</string></dict>\n";
    }
    // The texture is named without its folder, so the two files have to stay together.
    plist << "</dict>\n<key>metadata</key><dict><key>textureFileName</key><string>" << name
          << ".png</string></dict>\n</dict></plist>";
    return folder + name + ".plist";
}

Image* renderFrame(const std::string& name, Node* root, std::uint32_t flags)
{
    Renderer* renderer = host()->beginFrame();
    root->visit(renderer, AffineTransform::IDENTITY, flags);
    return finishFrame(name);
}

// The queue is a plain function pointer, so a lambda passed here cannot capture anything.
Image* renderCommands(const std::string& name, void (*queue)(Renderer*))
{
    Renderer* renderer = host()->beginFrame();
    queue(renderer);
    return finishFrame(name);
}

// Takes y from the bottom while image rows count from the top: with height 100, y 0 reads row 99.
// The packed value has red in its highest byte, so 0xFF800040 gives red 255, green 128, blue 0 and
// alpha 64.
Color4B pixel(const Image* image, int x, int y)
{
    std::uint32_t rgba = image->getPixel(x, image->getHeight() - 1 - y);
    return Color4B(static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                   static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba));
}

// Compares channel by channel with the limit included: 250 against 255 passes with tolerance 5 and
// fails with 4. One channel too far off is enough to fail.
bool near(const Color4B& actual, const Color4B& expected, int tolerance)
{
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
}

std::string describe(const Color4B& color)
{
    return "(" + std::to_string(color.r) + ", " + std::to_string(color.g) + ", " + std::to_string(color.b) + ", " +
        std::to_string(color.a) + ")";
}

// The corners run in rows, not around the edge: x 10, y 5, w 20, h 30 gives (10, 5), (30, 5), (10,
// 35), (30, 35). Only the position and colour are set here.
std::array<Vertex, 4> solidQuad(float x, float y, float w, float h, const Color4B& color)
{
    std::array<Vertex, 4> quad;
    const float xs[4] = {x, x + w, x, x + w};
    const float ys[4] = {y, y, y + h, y + h};
    for (int i = 0; i < 4; ++i) {
        quad[i].x = xs[i];
        quad[i].y = ys[i];
        quad[i].r = color.r;
        quad[i].g = color.g;
        quad[i].b = color.b;
        quad[i].a = color.a;
    }
    return quad;
}

void fillSolid(Texture2D* texture, const Color4B& color)
{
    // Sixteen pixels of four bytes each, 64 bytes in all, for a texture of 4 x 4.
    std::vector<std::uint8_t> pixels(4 * 4 * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = color.r;
        pixels[i + 1] = color.g;
        pixels[i + 2] = color.b;
        pixels[i + 3] = color.a;
    }
    texture->initWithData(pixels.data(), pixels.size(), Texture2D::PixelFormat::RGBA8888, 4, 4, Size(4, 4));
}

void drainPool()
{
    AutoreleasePool::getInstance().drain();
}

} // namespace rendertest

namespace {

// The context exists before the first test, so textures made outside a frame work.
class ContextEnvironment : public ::testing::Environment {
public:
    void SetUp() override { rendertest::context(); }
};

// Initialising this variable registers the environment before main runs. GoogleTest takes
// ownership of the object and deletes it, so it must not be deleted here.
[[maybe_unused]] ::testing::Environment* const contextEnvironment =
    ::testing::AddGlobalTestEnvironment(new ContextEnvironment());

} // namespace
