#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Color.h"
#include "platform/base/Ref.h"
#include "platform/base/Vec2.h"
#include "platform/scene/Node.h"

#include <functional>
#include <vector>

class StageMakeMediator;
class TouchInformation;

namespace platform {
class DrawNode;
class Touch;
} // namespace platform

// The invisible node over the editor's stage that turns fingers into edits: one finger
// drags the object under it, two turn (snapping to 45 degrees) and stretch it along the
// finger pair, a drop on the dust box or outside the frame deletes it, and in
// duplication mode a touched object leaves a copy. It outlines every placed object and
// makes the object in hand glow.
class EditHandle : public platform::Node, private zf::core::Uncopyable {
public:
    // World position, per-axis scale and rotation (degrees, clockwise).
    struct ObjectTransform {
        platform::Vec2 position;
        platform::Vec2 scale {1.0f, 1.0f};
        float rotation = 0.0f;
    };

    class EventListener : public platform::Ref, private zf::core::Uncopyable {
    public:
        static EventListener* create();

        std::function<void(platform::Node*)> onObjectHandled;
        std::function<void(platform::Node*, const platform::Vec2&)> onObjectMoved;
        // Answers whether to delete the object.
        std::function<bool(platform::Node*, const platform::Vec2&)> onObjectReleased;
        std::function<void(platform::Node*)> onRemoveObject;

    private:
        EventListener() = default;
    };

    // Adds a copy to the stage; false refuses it.
    using DuplicateCallback = std::function<bool(platform::Node*)>;

    static const platform::Color4F OUTLINE_BLUE;
    static const platform::Color4F OUTLINE_PINK;
    static constexpr float FRAME_INSET = 25.0f;
    static constexpr float SNAP_STEP = 45.0f;
    static constexpr float SNAP_CAPTURE = 3.0f;
    // Fingers that start closer than this stretch nothing.
    static constexpr float MIN_STRETCH_DISTANCE = 1.0f;
    static constexpr float MIN_SIZE = 1.0f;

    static EditHandle* create(StageMakeMediator* mediator, const DuplicateCallback& duplicate);
    ~EditHandle() override;

    void setEventListener(EventListener* listener);
    void onTouchBegin(platform::Touch* touch);
    void onTouchMoved(platform::Touch* touch);
    void onTouchEnded(platform::Touch* touch);
    // Every tracked finger fades and is forgotten; the object stays in hand.
    void onTouchFinished();
    // The object under the point is taken by the only tracked finger, without copying.
    void searchHandlingObject(const platform::Vec2& point);
    // Tracks a finger that began elsewhere (the palette's).
    void addTouchInfomation(platform::Touch* touch);
    void releaseHandlingObject(const platform::Vec2& point);
    void removeHandlingObject();
    // Whether the object in hand lies wholly outside the frame 25 inside the stage.
    bool checkOutOfFrame() const;
    void setDuplicationMode(bool on);
    void showObjectsOutLine();
    void showObjectOutLine(platform::Node* node);
    void showTutorial();
    void resetTutorial();

    void update(float dt) override;

    platform::Node* getHandlingObject() const { return _handled; }
    std::size_t getTrackedTouchCount() const { return _touches.size(); }
    // The rotation the gesture gives for a start rotation turned by delta degrees: floored
    // to tenths and captured by a multiple of 45 within 3 degrees.
    static float snapRotation(float rotation);

private:
    EditHandle() = default;
    bool initWithMediator(StageMakeMediator* mediator, const DuplicateCallback& duplicate);
    bool isTracked(platform::Touch* touch) const;
    void track(platform::Touch* touch);
    void flushStartLocations();
    // Takes the object under the point; false (and every finger let go) when none.
    bool takeObjectAt(const platform::Vec2& point, bool fromTouch);
    void captureStartTransform();
    void turnAndStretch(const platform::Vec2& startP, const platform::Vec2& startS, const platform::Vec2& nowP,
                        const platform::Vec2& nowS);
    void followPrimary(const platform::Vec2& startP, const platform::Vec2& nowP);
    platform::Vec2 toHandle(const platform::Vec2& world) const { return convertToNodeSpace(world); }
    std::vector<platform::Vec2> outlineInHandle(platform::Node* node, float margin) const;
    const platform::Color4F& outlineColor() const { return _duplicationMode ? OUTLINE_PINK : OUTLINE_BLUE; }
    void drawHighlight();

    std::vector<TouchInformation*> _touches;
    platform::Node* _handled = nullptr;
    std::vector<platform::Vec2> _innerVertices;
    std::vector<platform::Vec2> _outerVertices;
    float _innerAlpha = 0.0f;
    float _outerAlpha = 0.0f;
    platform::DrawNode* _highlight = nullptr;
    StageMakeMediator* _mediator = nullptr;
    ObjectTransform _start;
    ObjectTransform _gesture;
    EventListener* _listener = nullptr;
    bool _duplicationMode = false;
    DuplicateCallback _duplicate;
};
