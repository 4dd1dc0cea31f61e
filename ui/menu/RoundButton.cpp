/*
 * Builds a menu item whose whole look is one RoundFrame holding the face. The text overloads make
 * a label and pass it on as a node, so every creation path ends in `initWithFace`, which applies
 * the minimum size, builds the frame and centres it. Later changes of text and colours go straight
 * to the frame. `_frame` is set by a successful init, and the setters rely on that without
 * checking it.
 */
#include "ui/menu/RoundButton.h"

#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "platform/text/Label.h"

#include <algorithm>

using namespace platform;
using zf::core::PointUtils;

const Size RoundButton::DEFAULT_SIZE(260, 70);
const Size RoundButton::MINIMUM_SIZE(96, 70);

RoundButton* RoundButton::create(const std::string& text, const Size& size, const Callback& callback,
                                 const Color3B& frameColor, RoundFrame::Type frameType)
{
    return create(text, 30, Color3B::BLACK, size, callback, frameColor, frameType);
}

RoundButton* RoundButton::create(const std::string& text, int fontSize, const Color3B& textColor, const Size& size,
                                 const Callback& callback, const Color3B& frameColor, RoundFrame::Type frameType)
{
    return create(zf::core::LabelUtils::createLabel(text, static_cast<float>(fontSize), textColor), size, callback,
                  frameColor, frameType);
}

RoundButton* RoundButton::create(Node* face, const Size& size, const Callback& callback, const Color3B& frameColor,
                                 RoundFrame::Type frameType)
{
    auto* button = new RoundButton();
    return autoreleaseIfInitialized(button, button->initWithFace(face, size, callback, frameColor, frameType));
}

RoundButton* RoundButton::createWithInnerSize(Node* face, const Size& innerSize, const Callback& callback,
                                              const Color3B& frameColor, RoundFrame::Type frameType)
{
    // An inner size of 200 x 50 asks for a button of 260 x 90. The minimum still applies
    // afterwards: 20 x 10 becomes 80 x 50 here and ends as 96 x 70.
    return create(face, Size(innerSize.width + 60, innerSize.height + 40), callback, frameColor, frameType);
}

bool RoundButton::initWithFace(Node* face, const Size& size, const Callback& callback, const Color3B& frameColor,
                               RoundFrame::Type frameType)
{
    // A null face is refused before anything is built, and creation fails.
    if (face == nullptr || !initWithCallback(callback)) {
        return false;
    }
    // Each side is raised on its own: 50 x 100 becomes 96 x 100. The item and its frame both get
    // the raised size, so the touch area matches what is drawn.
    const Size raised(std::max(size.width, MINIMUM_SIZE.width), std::max(size.height, MINIMUM_SIZE.height));
    setContentSize(raised);
    // Colour and opacity set on the button are passed down to its child, the frame; without these
    // two calls they would stop at the item, which draws nothing itself.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    _frame = RoundFrame::create(frameType, frameColor, raised, face);
    if (_frame == nullptr) {
        return false;
    }
    // The parent is passed in explicitly, so the place can be worked out before the frame is
    // added. The item's own size has to be set by then, since the centre depends on it.
    _frame->setPosition(PointUtils::pointToParent(_frame, this, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    addChild(_frame);
    return true;
}

void RoundButton::setString(const std::string& text)
{
    _frame->setString(text);
}

void RoundButton::setTextColor(const Color3B& color)
{
    _frame->setTextColor(color);
}

void RoundButton::setFrameColor(const Color3B& color)
{
    _frame->setFrameColor(color);
}
