#pragma once

#include "platform/scene/GLView.h"

// A view with no window: touches come in through handleTouch, drawing goes to a headless
// GL context.
class WindowlessView : public platform::GLView {
public:
    // Autoreleased; `frameWidth` x `frameHeight` pixels showing a design `designWidth` wide
    // and `designHeight` high, scaled to the width.
    static WindowlessView* create(float frameWidth, float frameHeight, float designWidth, float designHeight);
};
