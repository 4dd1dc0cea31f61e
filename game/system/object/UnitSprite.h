#pragma once

#include "platform/base/Vec2.h"
#include "platform/render/Sprite.h"

#include <string>

// A sprite whose scale is its size in points: every scale is multiplied by the unit
// scale (one over the frame's size) before the sprite gets it, and divided on reading.
class UnitSprite : public platform::Sprite {
public:
    // Null when the frame is missing. Starts at scale 1, that is 1 x 1 point.
    static UnitSprite* create(const std::string& frameName);

    void setScaleX(float scaleX) override;
    float getScaleX() const override;
    void setScaleY(float scaleY) override;
    float getScaleY() const override;
    void setScale(float scale) override;
    float getScale() const override;
    void setScale(float scaleX, float scaleY) override;
    bool initWithSpriteFrameName(const std::string& frameName) override;
    virtual void setUnitScale(const platform::Vec2& unitScale) { _unitScale = unitScale; }
    const platform::Vec2& getUnitScale() const { return _unitScale; }

private:
    UnitSprite() = default;

    platform::Vec2 _unitScale;
};
