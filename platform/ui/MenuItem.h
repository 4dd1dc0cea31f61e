#pragma once

#include "platform/base/Rect.h"
#include "platform/scene/Node.h"

#include <functional>

namespace platform {

// A touchable item of a Menu. The menu calls selected() when a finger presses it,
// unselected() when the finger leaves or lifts, and activate() on a release over it;
// activate() calls the callback with the item, only while the item is enabled.
// Colour and opacity cascade to the item's children.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create();
    static MenuItem* create(const Callback& callback);
    bool init() override;
    virtual bool initWithCallback(const Callback& callback);

    void setCallback(const Callback& callback) { _callback = callback; }

    virtual void selected();
    virtual void unselected();
    virtual void activate();
    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const { return _enabled; }
    virtual bool isSelected() const { return _selected; }
    // The item's box in its parent's space.
    virtual Rect rect() const;

protected:
    MenuItem() = default;

private:
    Callback _callback;
    bool _enabled = true;
    bool _selected = false;
};

} // namespace platform
