#pragma once

namespace platform {

// A node that can mirror its picture without changing its scale (sprites). FlipX and
// FlipY use it when the target implements it, and flip the sign of the scale otherwise.
class Flippable {
public:
    virtual void setFlippedX(bool flipped) = 0;
    virtual void setFlippedY(bool flipped) = 0;

protected:
    ~Flippable() = default;
};

} // namespace platform
