#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Map.h"
#include "platform/base/Vector.h"

namespace platform {
class Scene;
}

namespace zf {
namespace core {

class Popup;
class PopupAction;

// Puts popups on a scene and takes them off again, bottom first. An open popup is
// held by the open list; a popup opened with an action keeps that action until it
// closes.
class PopupManager : public Uncopyable {
public:
    static PopupManager* getInstance();

    PopupManager() = default;
    virtual ~PopupManager();

    // Opens with the current default action (possibly none).
    virtual void open(Popup* popup, platform::Scene* scene);
    // A null scene means the running scene; a null action shows the popup at once. A
    // null or already open popup is ignored.
    virtual void open(Popup* popup, PopupAction* action, platform::Scene* scene);
    // Closes with the popup's own action, else the default action, else removes it from
    // its parent at once. A popup that is not open is ignored.
    virtual void close(Popup* popup);
    virtual void closeAll();
    // Null clears the default.
    virtual void setDefaultPopupAction(PopupAction* action);

    // Bottom first.
    const platform::Vector<Popup*>& getOpenPopups() const { return _openPopups; }

private:
    PopupAction* _defaultPopupAction = nullptr;
    platform::Vector<Popup*> _openPopups;
    platform::Map<Popup*, PopupAction*> _popupActions;
};

} // namespace core
} // namespace zf
