#pragma once

#include "core/Uncopyable.h"
#include "platform/ui/MenuItemSprite.h"

#include <functional>

namespace platform {
class Sprite;
}

// An on/off slider: a track that changes colour and a knob that slides across it.
class MenuItemSwitch : public platform::MenuItemSprite, private zf::core::Uncopyable {
public:
    using SwitchCallback = std::function<void(MenuItemSwitch* sender)>;

    static const platform::Color3B ON_COLOR;
    static const platform::Color3B OFF_COLOR;
    static constexpr float KNOB_MARGIN = 8.0f;
    static constexpr float SLIDE_TIME = 0.2f;

    // A switch created on slides to the on look once it runs.
    static MenuItemSwitch* create(const SwitchCallback& callback, bool on);

    bool isOn() const { return _on; }
    // Animated; reports nothing.
    void setOn(bool on);

    platform::Sprite* getTrack() const { return _track; }
    platform::Sprite* getKnob() const { return _knob; }

protected:
    bool initWithSwitchCallback(const SwitchCallback& callback, bool on);

private:
    platform::Sprite* _track = nullptr;
    platform::Sprite* _knob = nullptr;
    bool _on = false;
};
