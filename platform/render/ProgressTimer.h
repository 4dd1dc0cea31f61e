#pragma once

#include "platform/base/Vec2.h"
#include "platform/render/Vertex.h"
#include "platform/scene/Node.h"

#include <vector>

namespace platform {

class Sprite;

// Shows part of a sprite by a percentage (0–100): a bar growing from the midpoint
// along the axes whose change rate is 1, or a radial sweep around the midpoint
// starting at 12 o'clock, clockwise unless reversed. A reversed bar grows from the
// mirrored midpoint.
class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sprite);

    ProgressTimer();
    ~ProgressTimer() override;
    virtual bool initWithSprite(Sprite* sprite);

    virtual void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return _sprite; }
    virtual void setType(Type type);
    Type getType() const { return _type; }
    // Clamped to 0–100.
    virtual void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }
    // Normalised to the sprite's size.
    virtual void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return _midpoint; }
    virtual void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    virtual void setReverseDirection(bool reverse);
    bool isReverseDirection() const { return _reverseDirection; }

    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

protected:
    void updateColor() override;

private:
    // Points of the shown region in the sprite's unit square, as a triangle fan
    // (radial) or a quad (bar).
    std::vector<Vec2> radialFan() const;
    std::vector<Vec2> barQuad() const;

    Sprite* _sprite = nullptr;
    Type _type = Type::RADIAL;
    float _percentage = 0.0f;
    Vec2 _midpoint {0.5f, 0.5f};
    Vec2 _barChangeRate {1.0f, 1.0f};
    bool _reverseDirection = false;
};

} // namespace platform
