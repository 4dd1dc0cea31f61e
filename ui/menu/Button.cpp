/*
 * Makes a menu button out of a node, which becomes a centred child and gives the button its size.
 * selected() and unselected() animate the scale of the face, not of the button, so the button's
 * own size stays put. The opacity follows setEnabled(), which acts only on a real change.
 */
#include "ui/menu/Button.h"

#include "core/PointUtils.h"
#include "platform/scene/actions/ScaleTo.h"

using namespace platform;
using zf::core::PointUtils;

Button* Button::create(Node* face, const Callback& callback)
{
    auto* button = new Button();
    return autoreleaseIfInitialized(button, button->initWithFace(face, callback));
}

bool Button::initWithFace(Node* face, const Callback& callback)
{
    if (face == nullptr || !initWithCallback(callback)) {
        return false;
    }
    const Size faceSize = face->getContentSize();
    // A 100 x 40 face at scale 0.5 gives a 50 x 20 button.
    setContentSize(Size(faceSize.width * face->getScaleX(), faceSize.height * face->getScaleY()));
    // The dimming sets the opacity of the button itself; the cascade carries it to the face.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    face->setPosition(PointUtils::pointToParent(face, this, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    addChild(face);
    _face = face;
    _faceScaleX = face->getScaleX();
    _faceScaleY = face->getScaleY();
    return true;
}

void Button::actived()
{
    setOpacity(ENABLED_OPACITY);
}

void Button::unactived()
{
    setOpacity(DISABLED_OPACITY);
}

void Button::setScaleAnimation(bool on)
{
    _scaleAnimation = on;
}

void Button::selected()
{
    MenuItem::selected();
    scaleFace(PRESS_SCALE);
}

void Button::unselected()
{
    MenuItem::unselected();
    scaleFace(1.0f);
}

void Button::scaleFace(float factor)
{
    if (_scaleAnimation) {
        // The target is worked out from the scale stored at init, so quick repeated presses do not
        // add up: a face at 0.5 goes to 0.55 and back to 0.5.
        _face->runAction(ScaleTo::create(PRESS_TIME, _faceScaleX * factor, _faceScaleY * factor));
    }
}

void Button::setEnabled(bool enabled)
{
    if (enabled == isEnabled()) {
        return;
    }
    MenuItem::setEnabled(enabled);
    if (enabled) {
        actived();
    } else {
        unactived();
    }
}
