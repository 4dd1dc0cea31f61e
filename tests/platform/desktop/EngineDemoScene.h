#pragma once

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"
#include "platform/scene/Scene.h"

namespace platform {

// The demo application's scene: a dark backdrop, a square that swings from side to side,
// and a marker under the finger (or mouse) that lights up while pressed.
class EngineDemoScene : public Scene {
public:
    static EngineDemoScene* create();
    bool init() override;

    void update(float dt) override;
    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

private:
    EngineDemoScene() = default;

    void addRect(Renderer* renderer, const AffineTransform& transform, const Vec2& centre, float size,
                 const Color4B& color) const;

    Vec2 _marker;
    bool _pressed = false;
    double _time = 0.0;
};

} // namespace platform
