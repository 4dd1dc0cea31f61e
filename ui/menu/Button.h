#pragma once

#include "core/Uncopyable.h"
#include "platform/ui/MenuItem.h"

// A menu item with any node as its face: the face grows a little while pressed and a
// disabled button is dimmed.
class Button : public platform::MenuItem, private zf::core::Uncopyable {
public:
    static constexpr float PRESS_SCALE = 1.1f;
    static constexpr float PRESS_TIME = 0.05f;
    static constexpr std::uint8_t ENABLED_OPACITY = 255;
    static constexpr std::uint8_t DISABLED_OPACITY = 96;

    static Button* create(platform::Node* face, const Callback& callback);

    virtual bool initWithFace(platform::Node* face, const Callback& callback);
    virtual void actived();
    virtual void unactived();
    virtual void setScaleAnimation(bool on);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    platform::Node* getFace() const { return _face; }

private:
    void scaleFace(float factor);

    platform::Node* _face = nullptr;
    float _faceScaleX = 1.0f;
    float _faceScaleY = 1.0f;
    bool _scaleAnimation = true;
};
