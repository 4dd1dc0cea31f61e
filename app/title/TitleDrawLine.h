#pragma once

#include "app/common/IDrawLine.h"
#include "core/Uncopyable.h"
#include "platform/render/ProgressTimer.h"

namespace platform {
class Sprite;
}

// The title's smile: revealed from the left while a pen tip runs along an arc, 2
// degrees a frame; once drawn it becomes a static body from the title's shape file,
// which the line holds from its making until its exit starts.
class TitleDrawLine : public IDrawLine, public platform::ProgressTimer, private zf::core::Uncopyable {
public:
    static constexpr const char* SHAPE_FILE = "res/physics/title_mouth.plist";
    static constexpr const char* BODY_NAME = "title_mouth";
    static constexpr float END_ANGLE = 312.0f;
    static constexpr float ANGLE_STEP = 2.0f;
    static constexpr float RADIUS = 290.0f;
    // The arc's centre above the line's centre.
    static constexpr float CENTRE_RISE = 140.0f + 114.0f;
    static constexpr float BODY_MASS = 1000.0f;

    static TitleDrawLine* create(float startAngle);

    ~TitleDrawLine() override;

    void toPhysicsObject(bool dynamic) override;
    void startDrawAnimation(float delay, const DrawCallback& callback) override;
    void updateDrawAngle(float dt) override;
    void onExitTransitionDidStart() override;

    float getAngle() const { return _angle; }
    platform::Sprite* getEdge() const { return _edge; }

private:
    TitleDrawLine();
    bool initWithAngle(float startAngle);
    void placeEdge();
    void releaseShapeFile();

    bool _holdsShapeFile = true;
    float _angle = 0.0f;
    platform::Sprite* _edge = nullptr;
    DrawCallback _drawCallback;
};
