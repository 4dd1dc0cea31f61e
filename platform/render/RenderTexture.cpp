/*
 * Draws nodes into a texture and shows, reads or saves the result. Switching the GL target is not
 * done by begin() and end() themselves: they queue onBegin() and onEnd(), so the switch happens in
 * step with the drawing queued between them. What onBegin() changes is kept on a stack that
 * onEnd() pops, which lets begins nest. Saving works the same way, reading the pixels from within
 * the queue and passing them on after the render. Queued callbacks that use the node hold a
 * reference to it.
 */
#include "platform/render/RenderTexture.h"

#include "platform/render/FramebufferReader.h"
#include "platform/render/GLExtensions.h"
#include "platform/render/GLStateCache.h"
#include "platform/render/ImageFileWriter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/storage/FileUtils.h"

#include <cstdio>
#include <memory>

namespace platform {

namespace {

// Keeps a node alive for as long as a queued callback may run.
template <typename T>
std::shared_ptr<T> keepAlive(T* node)
{
    // One retain is shared by all copies of the pointer, so a callback may be copied freely; the
    // release comes when the last copy is destroyed.
    node->retain();
    return std::shared_ptr<T>(node, [](T* held) { held->release(); });
}

std::string savePath(const std::string& fileName)
{
    return FileUtils::isAbsolutePath(fileName) ? fileName : FileUtils::getInstance()->getWritablePath() + fileName;
}

// The cached texture of the path is reloaded before the caller is told.
void finishSave(RenderTexture* texture, const std::string& fullPath, bool saved,
                const RenderTexture::SaveCallback& callback)
{
    if (!saved) {
        std::fprintf(stderr, "render texture: saving %s failed\n", fullPath.c_str());
    } else if (TextureCache::getInstance()->getTextureForKey(fullPath) != nullptr) {
        TextureCache::getInstance()->reloadTexture(fullPath);
    }
    if (callback) {
        callback(texture, fullPath);
    }
}

// A driver that draws in the background keeps each batch's textures (render targets and
// pictures it sampled, deleted ones too) until it reuses that batch's slot, and it takes a
// new slot whenever a switch finds the drawing before it still running. Letting that
// drawing finish first keeps the switches on one slot, so what is deleted is freed.
void finishBeforeSwitchingTarget()
{
    glFinish();
}

} // namespace

RenderTexture* RenderTexture::create(int width, int height)
{
    return create(width, height, Texture2D::PixelFormat::RGBA8888, DEPTH24_STENCIL8);
}

RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat format, GLuint depthStencilFormat)
{
    auto* renderTexture = new RenderTexture();
    return autoreleaseIfInitialized(renderTexture,
                                    renderTexture->initWithWidthAndHeight(width, height, format, depthStencilFormat));
}

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture()
{
    // The sprite is not a child of this node, so its cleanup is called here, while the reference
    // is still held.
    if (_sprite != nullptr) {
        _sprite->cleanup();
    }
    safeRelease(_sprite);
    safeRelease(_texture);
    // Both names may still be 0: the framebuffer when initialising stopped early, the
    // depth/stencil buffer when nothing ever needed it.
    if (_framebuffer != 0) {
        glDeleteFramebuffers(1, &_framebuffer);
    }
    if (_depthStencil != 0) {
        glDeleteRenderbuffers(1, &_depthStencil);
    }
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat, GLuint)
{
    if (!Node::init() || width <= 0 || height <= 0) {
        return false;
    }
    _width = width;
    _height = height;
    _texture = new Texture2D();
    if (!_texture->initWithData(nullptr, 0, Texture2D::PixelFormat::RGBA8888, width, height,
                                Size(static_cast<float>(width), static_cast<float>(height)))) {
        return false;
    }
    _texture->setPremultipliedAlpha(true);

    // A render texture can be created while another target is bound, so that binding is put back
    // on success and on failure alike.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->getName(), 0);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // The texture gets no initial data, so it is cleared to transparent. glClear obeys the
        // colour mask, which is therefore opened for the clear and then restored.
        GLboolean colorMask[4];
        glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glColorMask(colorMask[0], colorMask[1], colorMask[2], colorMask[3]);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) {
        std::fprintf(stderr, "render texture %d x %d: framebuffer incomplete\n", width, height);
        return false;
    }

    _sprite = Sprite::createWithTexture(_texture);
    // This reference is the node's own, given back in the destructor.
    _sprite->retain();
    _sprite->setFlippedY(true);
    setContentSize(_texture->getContentSize());
    return true;
}

void RenderTexture::begin()
{
    Renderer* renderer = Renderer::getInstance();
    auto self = keepAlive(this);
    // The group is opened before onBegin() is queued, so the switch to the texture sits inside it
    // with the drawing that follows. Each begin() needs its end(), which closes the group.
    renderer->pushGroup(getGlobalZOrder());
    renderer->addCustom(
        getGlobalZOrder(), [self](Renderer* r, const AffineTransform&, std::uint32_t) { self->onBegin(r); },
        AffineTransform::IDENTITY);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    begin();
    // Queued after onBegin(), so it clears this texture and not the target before it. The masks
    // are opened first because glClear skips whatever they block.
    Renderer::getInstance()->addCustom(
        getGlobalZOrder(),
        [r, g, b, a](Renderer*, const AffineTransform&, std::uint32_t) {
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glDepthMask(GL_TRUE);
            glStencilMask(0xFF);
            glClearColor(r, g, b, a);
            glClearDepthf(1.0f);
            glClearStencil(0);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        },
        AffineTransform::IDENTITY);
}

void RenderTexture::end()
{
    Renderer* renderer = Renderer::getInstance();
    auto self = keepAlive(this);
    // Queued before the group is closed, so the old target returns only after the drawing in this
    // group.
    renderer->addCustom(
        getGlobalZOrder(), [self](Renderer* r, const AffineTransform&, std::uint32_t) { self->onEnd(r); },
        AffineTransform::IDENTITY);
    renderer->popGroup();
    // Nodes visited into the texture took world transforms without their ancestors;
    // give the shown tree its own back before the next frame draws it.
    if (Scene* running = Director::getInstance()->getRunningScene()) {
        running->visit(nullptr, AffineTransform::IDENTITY, FLAGS_TRANSFORM_DIRTY);
    }
}

void RenderTexture::clear(float r, float g, float b, float a)
{
    beginWithClear(r, g, b, a);
    end();
}

void RenderTexture::onBegin(Renderer* renderer)
{
    // Everything changed below is recorded first, the stencil provider included, so onEnd() can
    // put back the state of the enclosing target, be it the screen or another render texture.
    SavedTarget saved;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &saved.framebuffer);
    glGetIntegerv(GL_VIEWPORT, saved.viewport);
    saved.projection = renderer->getProjection();
    saved.stencilDepth = renderer->getStencilDepth();
    saved.stencilTest = glIsEnabled(GL_STENCIL_TEST) == GL_TRUE;
    saved.stencilProvider = renderer->getStencilProvider();
    _savedTargets.push_back(saved);
    // From here a request for a stencil buffer is answered by this texture. The provider holds a
    // reference to the node until onEnd() replaces it.
    renderer->setStencilProvider({[self = keepAlive(this)] { self->attachDepthStencil(); }, nullptr});

    finishBeforeSwitchingTarget();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _width, _height);
    // Clipping under way on the outer target has its mask in that target's stencil buffer, so the
    // drawing here starts with no test and depth 0.
    glDisable(GL_STENCIL_TEST);
    renderer->setProjection(Mat4::orthographic(0.0f, static_cast<float>(_width), 0.0f, static_cast<float>(_height)));
    renderer->setStencilDepth(0);
}

void RenderTexture::onEnd(Renderer* renderer)
{
    // An end without a begin has nothing to restore and leaves the current target alone.
    if (_savedTargets.empty()) {
        return;
    }
    // The latest begin is undone first: with A begun and then B, ending B returns to A's
    // framebuffer, viewport and projection.
    SavedTarget saved = _savedTargets.back();
    _savedTargets.pop_back();
    finishBeforeSwitchingTarget();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(saved.framebuffer));
    glViewport(saved.viewport[0], saved.viewport[1], saved.viewport[2], saved.viewport[3]);
    // onBegin() turned the test off, so it is turned on again only if it was on before.
    if (saved.stencilTest) {
        glEnable(GL_STENCIL_TEST);
    }
    renderer->setProjection(saved.projection);
    renderer->setStencilDepth(saved.stencilDepth);
    renderer->setStencilProvider(saved.stencilProvider);
}

void RenderTexture::attachDepthStencil()
{
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    // The buffer is made once and then kept. It is attached to whatever framebuffer is bound, so
    // nothing is done while another one is, or that target would receive it.
    if (_depthStencil != 0 || static_cast<GLuint>(bound) != _framebuffer) {
        return;
    }
    _depthStencil = GLExtensions::attachStencilBuffer(_width, _height);

    // Cleared as beginWithClear would, whatever scissor and masks are in force.
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    GLint stencilMask = 0xFF;
    glGetIntegerv(GL_STENCIL_WRITEMASK, &stencilMask);
    GLboolean depthMask = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    // glClear is limited by the scissor box and the write masks. This runs in the middle of
    // drawing, so they are lifted for the whole-buffer clear and then put back for the drawing
    // that goes on.
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(0xFF);
    glDepthMask(GL_TRUE);
    glClearDepthf(1.0f);
    glClearStencil(0);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDepthMask(depthMask);
    glStencilMask(static_cast<GLuint>(stencilMask));
    if (scissor == GL_TRUE) {
        glEnable(GL_SCISSOR_TEST);
    }
}

Image* RenderTexture::readPixels()
{
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    // The reader works on the bound framebuffer, so this one is bound for the read and the earlier
    // binding restored, which keeps the call usable in the middle of a frame.
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    Image* image = FramebufferReader::readPixels(0, 0, _width, _height);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return image;
}

Image* RenderTexture::captureImage()
{
    Renderer::getInstance()->render();
    return readPixels();
}

void RenderTexture::saveToFile(const std::string& fileName, Image::Format format, bool isRGBA, SaveCallback callback)
{
    const std::string fullPath = savePath(fileName);
    // finishSave() passes the bare pointer to the callback, so this reference must last until that
    // has returned.
    auto self = keepAlive(this);
    afterNextRender([self, fullPath, format, isRGBA, callback](Image* image) {
        // The checks run left to right and stop at the first failure, so nothing is written
        // without pixels, for a format other than PNG, or for a path with a parent segment. Each
        // of these is reported as a failed save.
        const bool saved = image != nullptr && format == Image::Format::PNG && !FileUtils::hasParentSegment(fullPath) &&
            image->saveToFile(fullPath, !isRGBA);
        safeRelease(image);
        finishSave(self.get(), fullPath, saved, callback);
    });
}

void RenderTexture::saveToFileInBackground(const std::string& fileName, bool isRGBA, CachedCallback callback)
{
    const std::string fullPath = savePath(fileName);
    // The node is not captured here: once the pixels are read, only the path and the cache are
    // needed.
    afterNextRender([fullPath, isRGBA, callback](Image* image) {
        Texture2D* cached = nullptr;
        if (image != nullptr && !FileUtils::hasParentSegment(fullPath)) {
            TextureCache* textures = TextureCache::getInstance();
            // A texture already cached under the path is refilled in place instead of replaced, so
            // those who hold it see the new pixels. The cache is updated before the file write is
            // requested.
            cached = textures->getTextureForKey(fullPath);
            if (cached == nullptr) {
                cached = textures->addImage(image, fullPath);
            } else if (!cached->initWithImage(image)) {
                cached = nullptr;
            }
            ImageFileWriter::getInstance()->write(*image, fullPath, !isRGBA);
        }
        safeRelease(image);
        if (callback) {
            callback(cached);
        }
    });
}

void RenderTexture::afterNextRender(std::function<void(Image* image)> withPixels)
{
    auto self = keepAlive(this);
    // The two callbacks run at different moments and share this slot: the queued one fills it and
    // the task after the render takes it out. It stays null when the read fails.
    auto captured = std::make_shared<Image*>(nullptr);
    Renderer* renderer = Renderer::getInstance();
    renderer->addCustom(
        getGlobalZOrder(),
        [self, captured](Renderer*, const AffineTransform&, std::uint32_t) {
            Image* image = self->readPixels();
            if (image != nullptr) {
                // Keeps the image until the later task runs; withPixels has to release it.
                image->retain();
            }
            *captured = image;
        },
        AffineTransform::IDENTITY);
    renderer->addPostRenderTask([captured, withPixels]() { withPixels(*captured); });
}

void RenderTexture::onEnter()
{
    Node::onEnter();
    // The sprite is no child, so entering and leaving are passed on by hand. It enters after the
    // node and leaves before it.
    _sprite->onEnter();
}

void RenderTexture::onExit()
{
    _sprite->onExit();
    Node::onExit();
}

void RenderTexture::visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags)
{
    if (!isVisible()) {
        return;
    }
    // Done before getModelViewTransform() is used below, so the sprite is drawn with this frame's
    // transform.
    std::uint32_t flags = processParentFlags(parentTransform, parentFlags);
    // The sprite is centred on the node's content like a child anchored in the middle.
    _sprite->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    _sprite->visit(renderer, getModelViewTransform(), flags);
    // Gets the flags worked out above, not parentFlags, so a change already noticed there still
    // reaches the children.
    Node::visit(renderer, parentTransform, flags);
}

} // namespace platform
