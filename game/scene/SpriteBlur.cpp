/*
 * Draws a sprite through a shared blur program, with the settings held as uniforms in a state of
 * the sprite's own. The base sprite is set up before the program, because the uniforms need its
 * texture. Radius and sample number are also kept in fields, so that initGLProgram can install
 * them again after the graphics context is rebuilt.
 */
#include "game/scene/SpriteBlur.h"

#include "platform/render/GLProgram.h"
#include "platform/render/GLProgramCache.h"
#include "platform/render/GLProgramState.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventListenerCustom.h"

using namespace platform;

SpriteBlur* SpriteBlur::create(Texture2D* texture, const Rect& rect)
{
    auto* sprite = new SpriteBlur();
    if (sprite->initWithTexture(texture, rect, false)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

bool SpriteBlur::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    if (texture == nullptr || !Sprite::initWithTexture(texture, rect, rotated)) {
        return false;
    }
    _blurRadius = 0.0f;
    if (!initGLProgram()) {
        return false;
    }
    // Heard while the sprite is running; the dispatcher drops it with the sprite.
    auto* listener = EventListenerCustom::create(RENDERER_RECREATED_EVENT, [this](EventCustom*) {
        // The old program belongs to the lost context, so it is taken off before a new state is
        // built from the fields.
        setGLProgram(nullptr);
        initGLProgram();
    });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

bool SpriteBlur::initGLProgram()
{
    // One program for every blurred sprite: each sprite's uniforms live in its own state.
    GLProgram* program =
        GLProgramCache::getInstance()->getGLProgram(PROGRAM_KEY, GLProgram::FILE_SPRITE_NO_MVP_VERTEX, FRAGMENT_FILE);
    if (program == nullptr) {
        return false;
    }
    GLProgramState* state = GLProgramState::create(program);
    if (state == nullptr) {
        return false;
    }
    const Texture2D* texture = getTexture();
    // The size is that of the whole texture in pixels, even when the sprite shows just a part of
    // it.
    state->setUniformVec2(
        "resolution", Vec2(static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh())));
    state->setUniformFloat("blurRadius", _blurRadius);
    // The sample number last set, so a context rebuild keeps the look.
    state->setUniformFloat("sampleNum", _sampleNum);
    setGLProgramState(state);
    return true;
}

void SpriteBlur::setBlurRadius(float radius)
{
    // Stored first: without a custom program the value waits here until initGLProgram next uploads
    // it.
    _blurRadius = radius;
    if (hasCustomProgram()) {
        getGLProgramState()->setUniformFloat("blurRadius", radius);
    }
}

void SpriteBlur::setBlurSampleNum(float count)
{
    _sampleNum = count;
    if (hasCustomProgram()) {
        getGLProgramState()->setUniformFloat("sampleNum", count);
    }
}
