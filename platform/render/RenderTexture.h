#pragma once

#include "platform/render/GL.h"
#include "platform/render/Image.h"
#include "platform/render/Mat4.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Sprite;

// An offscreen RGBA8888 texture; its depth24/stencil8 buffer is made the first time a
// clipping node draws into it. Between begin() and end(), visiting a node with an identity parent
// transform draws it into the texture with its own transform only, scene units
// mapped 1:1 to texture pixels; end() restores the running scene's transforms. The texture is stored bottom-up:
// sprites made over it use setFlippedY(true); getSprite() already shows it upright.
class RenderTexture : public Node {
public:
    using SaveCallback = std::function<void(RenderTexture* renderTexture, const std::string& fullPath)>;
    using CachedCallback = std::function<void(Texture2D* cached)>;

    static constexpr GLuint DEPTH24_STENCIL8 = 0x88F0;

    static RenderTexture* create(int width, int height);
    // The texture is RGBA8888 and the depth/stencil buffer depth24/stencil8 whatever the
    // formats asked.
    static RenderTexture* create(int width, int height, Texture2D::PixelFormat format,
                                 GLuint depthStencilFormat = DEPTH24_STENCIL8);

    RenderTexture();
    ~RenderTexture() override;
    virtual bool initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format,
                                        GLuint depthStencilFormat);

    // Starts drawing into the texture, keeping what is there.
    virtual void begin();
    // Starts drawing after clearing colour, depth and stencil.
    virtual void beginWithClear(float r, float g, float b, float a);
    virtual void end();
    // A begin with clear and an end.
    void clear(float r, float g, float b, float a);

    Sprite* getSprite() const { return _sprite; }
    Texture2D* getTexture() const { return _texture; }

    // Writes the texture's content as it is once the queued drawing before this call
    // has run (the renderer's next frame) to the writable folder + fileName, upright
    // and with straight alpha; then reloads the cached texture of that path, then
    // calls back, also when writing failed. Only PNG is written. The render texture
    // is kept alive until the callback returned.
    void saveToFile(const std::string& fileName, Image::Format format = Image::Format::PNG, bool isRGBA = true,
                    SaveCallback callback = nullptr);
    // The same as a PNG cache file, encoded and written by ImageFileWriter off the engine
    // thread. The pixels read go at once into the texture cache under the file's full path
    // (into the texture already cached there, if any), so loading the path meanwhile takes
    // them instead of the file; the callback then gets that texture, null when the pixels
    // could not be read or the path is refused.
    void saveToFileInBackground(const std::string& fileName, bool isRGBA, CachedCallback callback);
    // The content now, top row first (it runs the renderer's queue first).
    Image* captureImage();

    void onEnter() override;
    void onExit() override;
    void visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags) override;

private:
    struct SavedTarget {
        GLint framebuffer = 0;
        GLint viewport[4] = {0, 0, 0, 0};
        Mat4 projection;
        int stencilDepth = 0;
        bool stencilTest = false;
        Renderer::StencilProvider stencilProvider;
    };

    void onBegin(Renderer* renderer);
    void onEnd(Renderer* renderer);
    // Attaches the depth/stencil buffer, cleared, to this texture's bound framebuffer.
    void attachDepthStencil();
    Image* readPixels();
    // Hands the pixels, read once the queued drawing has run, to `withPixels` after that
    // render (null when they could not be read); `withPixels` owns the image's reference,
    // so the pixels can go before whoever waits on them is told.
    void afterNextRender(std::function<void(Image* image)> withPixels);

    int _width = 0;
    int _height = 0;
    GLuint _framebuffer = 0;
    GLuint _depthStencil = 0;
    Texture2D* _texture = nullptr;
    Sprite* _sprite = nullptr;
    // One entry per begin() being drawn (a render texture may be drawn into itself
    // only through another one, but begins may nest).
    std::vector<SavedTarget> _savedTargets;
};

} // namespace platform
