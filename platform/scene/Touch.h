#pragma once

#include "platform/base/Ref.h"
#include "platform/base/Vec2.h"

namespace platform {

// One finger on the screen, in design units with the origin at the bottom-left.
class Touch : public Ref {
public:
    Touch(int id, const Vec2& location);

    int getId() const { return _id; }
    const Vec2& getLocation() const { return _location; }
    const Vec2& getPreviousLocation() const { return _previousLocation; }
    const Vec2& getStartLocation() const { return _startLocation; }
    Vec2 getDelta() const { return _location - _previousLocation; }

    // Moves the touch: the current location becomes the previous one.
    void moveTo(const Vec2& location);

private:
    int _id;
    Vec2 _location;
    Vec2 _previousLocation;
    Vec2 _startLocation;
};

} // namespace platform
