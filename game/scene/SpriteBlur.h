#pragma once

#include "platform/base/Rect.h"
#include "platform/render/Sprite.h"

namespace platform {
class Texture2D;
}

// A sprite drawn through the box-blur shader "res/shader/blur.fsh". Radius and sample
// number survive a rebuild of the graphics context.
class SpriteBlur : public platform::Sprite {
public:
    static constexpr const char* RENDERER_RECREATED_EVENT = "event_renderer_recreated";
    static constexpr const char* FRAGMENT_FILE = "res/shader/blur.fsh";
    // The program's key in the program cache.
    static constexpr const char* PROGRAM_KEY = "plinkora.blur";
    static constexpr float DEFAULT_SAMPLE_NUM = 7.0f;

    // Null when the sprite or its shader cannot be made.
    static SpriteBlur* create(platform::Texture2D* texture, const platform::Rect& rect);

    void setBlurRadius(float radius);
    void setBlurSampleNum(float count);
    float getBlurRadius() const { return _blurRadius; }
    float getBlurSampleNum() const { return _sampleNum; }

    // Builds the blur program and installs it with the current uniforms.
    bool initGLProgram();

private:
    bool initWithTexture(platform::Texture2D* texture, const platform::Rect& rect, bool rotated) override;
    using platform::Sprite::initWithTexture;

    float _blurRadius = 0.0f;
    float _sampleNum = DEFAULT_SAMPLE_NUM;
};
