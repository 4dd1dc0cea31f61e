/*
 * Manages an add and a delete button that share one resting place in the bottom right corner.
 * show() and hide() set their states at once, while showDeleteButton() and hideDeleteButton() can
 * slide the delete button out to the left and back. During a slide the delete button takes no
 * touches. Both buttons report to onButtonTouched(), which chooses the listener's callback by node
 * tag.
 */
#include "select/CraftSelectMenuLayer.h"

#include "core/PointUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/FadeIn.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/MoveTo.h"
#include "platform/scene/actions/RotateBy.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Spawn.h"
#include "select/MenuButtonFace.h"
#include "ui/menu/Button.h"

#include <new>

using zf::core::PointUtils;

CraftSelectMenuLayer::EventListener* CraftSelectMenuLayer::EventListener::create()
{
    auto* listener = new (std::nothrow) EventListener();
    return platform::autoreleaseIfInitialized(listener, listener != nullptr);
}

CraftSelectMenuLayer* CraftSelectMenuLayer::create(EventListener* listener)
{
    auto* layer = new (std::nothrow) CraftSelectMenuLayer();
    return platform::autoreleaseIfInitialized(layer, layer != nullptr && layer->initWithListener(listener));
}

CraftSelectMenuLayer::~CraftSelectMenuLayer()
{
    platform::safeRelease(_listener);
}

bool CraftSelectMenuLayer::initWithListener(EventListener* listener)
{
    if (!Menu::init()) {
        return false;
    }
    // Filled before makeButton() runs, as its at() throws for a type without an entry.
    _buttonFrames = {{ADD, "btn_add.png"}, {DELETE, "btn_delete.png"}};
    // The size has to be set before the buttons are made, because they are placed against the
    // bar's edges.
    setContentSize(platform::Size(platform::Director::getInstance()->getWinSize().width, HEIGHT));
    setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    platform::assignRetained(_listener, listener);
    _addButton = makeButton(ADD);
    _deleteButton = makeButton(DELETE);
    // One missing button fails the whole bar, which lets the other methods use both pointers
    // unchecked.
    if (_addButton == nullptr || _deleteButton == nullptr) {
        return false;
    }
    // The higher order draws the add button over the delete button while both rest in the same
    // place.
    addChild(_addButton, 1);
    addChild(_deleteButton, 0);
    return true;
}

Button* CraftSelectMenuLayer::makeButton(ButtonType type)
{
    Button* button = Button::create(menuButtonFace(_buttonFrames.at(type)),
                                    [this](platform::Ref* sender) { onButtonTouched(sender); });
    if (button == nullptr) {
        return nullptr;
    }
    button->setTag(type);
    // The bar is passed as the parent explicitly, since the button has not been added to it yet.
    button->setPosition(PointUtils::pointToParent(button, this, PointUtils::HPos::RIGHT, PointUtils::VPos::BOTTOM,
                                                  PointUtils::Margin(BUTTON_RIGHT_MARGIN, BUTTON_BOTTOM_MARGIN)));
    setButtonActive(button, false);
    return button;
}

void CraftSelectMenuLayer::setButtonActive(Button* button, bool active)
{
    button->setVisible(active);
    button->setEnabled(active);
}

platform::Vec2 CraftSelectMenuLayer::deleteButtonOutPosition() const
{
    // Worked out from the add button's current position at each call, so both buttons must exist.
    return PointUtils::pointToSibling(_deleteButton, _addButton, PointUtils::HPos::OUTSIDE_LEFT,
                                      PointUtils::VPos::CENTER, PointUtils::Margin(DELETE_BUTTON_GAP, 0.0f));
}

void CraftSelectMenuLayer::show(int buttons)
{
    setVisible(true);
    // Both bits together make 3, and only then is the delete button moved aside, as it would
    // otherwise lie under the add button.
    if (buttons == (ADD | DELETE)) {
        setButtonActive(_addButton, true);
        _deleteButton->setPosition(deleteButtonOutPosition());
        setButtonActive(_deleteButton, true);
        return;
    }
    // With 2, the add bit gives 0 and hides that button, while the delete button appears where it
    // stands, which is the corner after hide(). With 0 both are hidden although the bar itself is
    // visible.
    setButtonActive(_addButton, (buttons & ADD) != 0);
    setButtonActive(_deleteButton, (buttons & DELETE) != 0);
}

void CraftSelectMenuLayer::hide()
{
    setVisible(false);
    // A slide still running would go on moving the button after the reset below, and its last step
    // could enable it again.
    _deleteButton->stopAllActions();
    setButtonActive(_addButton, false);
    setButtonActive(_deleteButton, false);
    _deleteButton->setRotation(0.0f);
    _deleteButton->setPosition(_addButton->getPosition());
}

void CraftSelectMenuLayer::showDeleteButton(bool animated)
{
    _deleteButton->setVisible(true);
    if (!animated) {
        _deleteButton->setEnabled(true);
        return;
    }
    // Ends an unfinished hiding slide, whose last step would otherwise hide the button again.
    _deleteButton->stopAllActions();
    _deleteButton->setEnabled(false);
    _deleteButton->setPosition(_addButton->getPosition());
    // Starting at 180 degrees and turning by -180 leaves the button upright at 0.
    _deleteButton->setRotation(DELETE_TURN_DEGREES);
    _deleteButton->setOpacity(0);
    // Move, turn and fade run together for 0.3 seconds; only then does the sequence enable the
    // button.
    _deleteButton->runAction(platform::Sequence::create(
        platform::Spawn::create(
            platform::EaseAction::create(platform::MoveTo::create(DELETE_ANIMATION_SECONDS, deleteButtonOutPosition()),
                                         platform::EaseCurve::CubicOut),
            platform::EaseAction::create(platform::RotateBy::create(DELETE_ANIMATION_SECONDS, -DELETE_TURN_DEGREES),
                                         platform::EaseCurve::CubicOut),
            platform::FadeIn::create(DELETE_ANIMATION_SECONDS)),
        platform::CallFunc::create([this] { _deleteButton->setEnabled(true); })));
}

void CraftSelectMenuLayer::hideDeleteButton(bool animated)
{
    // Touches are cut off at once, even though the button may stay visible for the length of the
    // slide.
    _deleteButton->setEnabled(false);
    if (!animated) {
        _deleteButton->setVisible(false);
        return;
    }
    _deleteButton->stopAllActions();
    // The way back turns by +180, from 0 to 180 after a finished slide out. An animated
    // showDeleteButton() sets its own starting angle, so the turns do not add up.
    _deleteButton->runAction(platform::Sequence::create(
        platform::Spawn::create(
            platform::EaseAction::create(platform::MoveTo::create(DELETE_ANIMATION_SECONDS, _addButton->getPosition()),
                                         platform::EaseCurve::CubicOut),
            platform::EaseAction::create(platform::RotateBy::create(DELETE_ANIMATION_SECONDS, DELETE_TURN_DEGREES),
                                         platform::EaseCurve::CubicOut),
            platform::FadeOut::create(DELETE_ANIMATION_SECONDS)),
        platform::CallFunc::create([this] { setButtonActive(_deleteButton, false); })));
}

void CraftSelectMenuLayer::onButtonTouched(platform::Ref* sender)
{
    auto* node = dynamic_cast<platform::Node*>(sender);
    if (node == nullptr || _listener == nullptr) {
        return;
    }
    // Each callback is tested before its call because calling an empty std::function throws.
    if (node->getTag() == ADD && _listener->onAddButtonTouched) {
        _listener->onAddButtonTouched();
    } else if (node->getTag() == DELETE && _listener->onDeleteButtonTouched) {
        _listener->onDeleteButtonTouched();
    }
}
