#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"

namespace zf {
namespace core {

class Popup;

// How a popup comes on screen and leaves it.
class PopupAction : public platform::Ref, public Uncopyable {
public:
    ~PopupAction() override = 0;
    // The popup is already a child of its scene.
    virtual void openAction(Popup* popup) = 0;
    // Must take the popup out of its parent in the end; the manager does not.
    virtual void closeAction(Popup* popup) = 0;
};

} // namespace core
} // namespace zf
