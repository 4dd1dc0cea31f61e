/*
 * Turns taps, keys and typed text into changes of one string, shown by a text label or a
 * placeholder label. A tap that begins and ends inside the box leads to openKeyboard, which adds a
 * key listener and starts the shared text input. Typing and Backspace then change _text and meet
 * in textChanged, which refreshes the labels before it tells the delegate. Return, Escape, leaving
 * the stage and another box's opening end the session through endEditing. The file-wide editingBox
 * pointer names the box that holds the text input.
 */
#include "platform/ui/EditBox.h"

#include "platform/base/StringUtils.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventKeyboard.h"
#include "platform/scene/EventListenerKeyboard.h"
#include "platform/scene/EventListenerTouchOneByOne.h"
#include "platform/scene/TextInput.h"
#include "platform/scene/Touch.h"
#include "platform/text/Label.h"
#include "platform/ui/EditBoxDelegate.h"

#include <limits>
#include <new>

namespace platform {

namespace {

// Distance from the box's left edge at which both labels start.
constexpr float kTextPadding = 10.0f;
// Ahead of every other key listener while a box edits.
constexpr int kKeyPriority = std::numeric_limits<int>::min();

// Null while no box edits. The pointer is not retained, so endEditing and the destructor clear it.
EditBox* editingBox = nullptr;

bool isLineBreak(char c)
{
    return c == '\n' || c == '\r';
}

// Control characters never enter the text; line breaks only in multi-line modes.
std::string typedText(const std::string& utf8, bool singleLine)
{
    std::string kept;
    kept.reserve(utf8.size());
    for (char c : utf8) {
        // Where char is signed, the bytes of multi-byte characters are negative and would pass for
        // control codes. As unsigned values the two bytes of "é", 0xC3 and 0xA9, are both kept.
        auto byte = static_cast<unsigned char>(c);
        bool control = byte < 0x20 || byte == 0x7F;
        // For example "a\tb\n" becomes "ab" in single-line mode and "ab\n" in the others.
        if (!control || (isLineBreak(c) && !singleLine)) {
            kept.push_back(c);
        }
    }
    return kept;
}

} // namespace

EditBox* EditBox::create(const Size& size, Node* background)
{
    auto* box = new (std::nothrow) EditBox();
    return autoreleaseIfInitialized(box, box != nullptr && box->initWithSizeAndBackground(size, background));
}

bool EditBox::initWithSizeAndBackground(const Size& size, Node* background)
{
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(size);
    setCascadeOpacityEnabled(true);
    if (background != nullptr) {
        background->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        background->setPosition(Vec2::ZERO);
        background->setContentSize(size);
        // The order -1 keeps the background behind the labels, which are added without an order.
        addChild(background, -1);
    }
    // The size must be set by now, because a label takes its height in the box from it when it is
    // made.
    refreshLabels();

    _touchListener = EventListenerTouchOneByOne::create();
    // The box holds its own reference until the destructor gives it back.
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    _touchListener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, this);
    return true;
}

EditBox::~EditBox()
{
    // The listener and the text input both hold lambdas that capture this box, so neither may
    // outlast it. The delegate is not told of this end.
    if (_editing) {
        getEventDispatcher()->removeEventListener(_keyListener);
        TextInput::getInstance()->stop();
    }
    if (editingBox == this) {
        editingBox = nullptr;
    }
    safeRelease(_keyListener);
    safeRelease(_touchListener);
}

// ---- appearance ----

void EditBox::setText(const std::string& text)
{
    // The delegate is not told, so it can call setText from its own callback without a loop.
    _text = text;
    refreshLabels();
}

void EditBox::setFont(const std::string& fontName, float fontSize)
{
    _fontName = fontName;
    _fontSize = fontSize;
    // A new font needs new labels; the placeholder keeps its own size.
    dropLabel(_textLabel);
    dropLabel(_placeholderLabel);
    refreshLabels();
}

void EditBox::setFontSize(float fontSize)
{
    _fontSize = fontSize;
    // The font is used only when a label is made, so the old label has to go before the refresh.
    dropLabel(_textLabel);
    refreshLabels();
}

void EditBox::setFontColor(const Color3B& color)
{
    _fontColor = color;
    refreshLabels();
}

void EditBox::setPlaceHolder(const std::string& text)
{
    _placeholder = text;
    refreshLabels();
}

void EditBox::setPlaceholderFontColor(const Color3B& color)
{
    _placeholderColor = color;
    refreshLabels();
}

void EditBox::setPlaceholderFontSize(float fontSize)
{
    _placeholderFontSize = fontSize;
    dropLabel(_placeholderLabel);
    refreshLabels();
}

// The pointer is passed by reference so that the member itself becomes null; the box keeps no
// reference of its own to the label, only its place as a child.
void EditBox::dropLabel(Label*& label)
{
    if (label != nullptr) {
        removeChild(label, true);
        label = nullptr;
    }
}

void EditBox::updateLabel(Label*& label, const std::string& text, float fontSize, const Color3B& color)
{
    if (label == nullptr) {
        label = Label::createWithSystemFont(text, _fontName, fontSize);
        // The member stays null, so the next refresh tries again; refreshLabels allows for a
        // missing label.
        if (label == nullptr) {
            return;
        }
        label->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
        label->setPosition(kTextPadding, getContentSize().height / 2);
        addChild(label);
    } else if (label->getString() != text) {
        label->setString(text);
    }
    // The colour is set on each refresh, which is how setFontColor reaches a label that already
    // exists.
    label->setTextColor(Color4B(color.r, color.g, color.b, 255));
}

// Brings both labels up to date, then shows the text when there is some and the placeholder when
// there is none.
void EditBox::refreshLabels()
{
    updateLabel(_textLabel, _text, _fontSize, _fontColor);
    updateLabel(_placeholderLabel, _placeholder, _placeholderFontSize, _placeholderColor);
    if (_textLabel != nullptr) {
        _textLabel->setVisible(!_text.empty());
    }
    if (_placeholderLabel != nullptr) {
        _placeholderLabel->setVisible(_text.empty());
    }
}

// ---- editing ----

void EditBox::openKeyboard()
{
    // A second tap during a session changes nothing and is not reported as a new beginning.
    if (_editing) {
        return;
    }
    if (editingBox != nullptr) {
        // The other box ends first, so that its endEditing stops the shared text input before this
        // box starts it.
        editingBox->closeKeyboard();
    }
    editingBox = this;
    _editing = true;

    // Each session gets a new listener; the one from the last session is held until this point.
    assignRetained(_keyListener, EventListenerKeyboard::create());
    _keyListener->onKeyPressed = [this](EventKeyboard::KeyCode key, Event* event) {
        if (key == EventKeyboard::KeyCode::KEY_BACKSPACE) {
            deleteBackward();
            event->stopPropagation();
        } else if (key == EventKeyboard::KeyCode::KEY_ESCAPE) {
            event->stopPropagation();
        }
    };
    // Escape ends editing on release, so neither half of the key reaches the back handlers.
    _keyListener->onKeyReleased = [this](EventKeyboard::KeyCode key, Event* event) {
        if (key == EventKeyboard::KeyCode::KEY_BACKSPACE) {
            event->stopPropagation();
        } else if (key == EventKeyboard::KeyCode::KEY_ESCAPE) {
            event->stopPropagation();
            closeKeyboard();
        }
    };
    // A listener with a fixed priority is not tied to a node, so endEditing or the destructor has
    // to remove it.
    getEventDispatcher()->addEventListenerWithFixedPriority(_keyListener, kKeyPriority);
    TextInput::getInstance()->start([this](const std::string& utf8) { insertText(utf8); });

    // The delegate hears last, when the session is complete, so it may already insert text or
    // close the keyboard from this call.
    if (_delegate != nullptr) {
        _delegate->editBoxEditingDidBegin(this);
    }
}

void EditBox::endEditing(bool returnPressed)
{
    if (!_editing) {
        return;
    }
    // Cleared before the delegate is called, so a closeKeyboard from inside the callback returns
    // at once and the end is reported only once.
    _editing = false;
    if (editingBox == this) {
        editingBox = nullptr;
        TextInput::getInstance()->stop();
    }
    // Taken off the dispatcher but not released: on Escape this code runs inside the listener's
    // own onKeyReleased, which must outlive the call.
    getEventDispatcher()->removeEventListener(_keyListener);
    if (_delegate == nullptr) {
        return;
    }
    // The delegate may remove the box.
    retain();
    _delegate->editBoxEditingDidEnd(this);
    // Tested again because the first callback may have cleared the delegate.
    if (returnPressed && _delegate != nullptr) {
        _delegate->editBoxReturn(this);
    }
    release();
}

void EditBox::closeKeyboard()
{
    endEditing(false);
}

void EditBox::pressReturn()
{
    endEditing(true);
}

void EditBox::insertText(const std::string& utf8)
{
    if (!_editing) {
        return;
    }
    std::string typed = typedText(utf8, _inputMode == InputMode::SINGLE_LINE);
    if (_maxLength > 0) {
        std::size_t used = StringUtils::getCharacterCountInUTF8String(_text);
        auto limit = static_cast<std::size_t>(_maxLength);
        // With a limit of 5 and "abcd" in the box, typing "xyz" leaves room for 5 - 4 = 1
        // character and adds "x". The comparison comes first because setText may have gone past
        // the limit, and the unsigned subtraction would then wrap to a huge number.
        typed = used >= limit ? std::string() : StringUtils::subStrUTF8String(typed, 0, limit - used);
    }
    // When filtering or the limit leaves nothing, the delegate is not told of a change.
    if (typed.empty()) {
        return;
    }
    _text += typed;
    textChanged();
}

void EditBox::deleteBackward()
{
    if (!_editing || _text.empty()) {
        return;
    }
    // Counts characters, not bytes: "aé" has three bytes but two characters, so one is kept and
    // "a" remains.
    _text = StringUtils::subStrUTF8String(_text, 0, StringUtils::getCharacterCountInUTF8String(_text) - 1);
    textChanged();
}

void EditBox::textChanged()
{
    refreshLabels();
    if (_delegate != nullptr) {
        _delegate->editBoxTextChanged(this, _text);
    }
}

// ---- touches ----

bool EditBox::isShownWithAncestors() const
{
    // A node's own flag says nothing about its parents, so a box under a hidden parent is found
    // only by walking up to the root.
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

bool EditBox::containsTouch(const Touch* touch) const
{
    // In the box's own space its rectangle starts at zero, whatever its anchor, position or scale.
    return Rect(Vec2::ZERO, getContentSize()).containsPoint(convertToNodeSpace(touch->getLocation()));
}

bool EditBox::onTouchBegan(Touch* touch, Event*)
{
    // Returning false leaves the touch to other listeners; true claims it, and onTouchEnded
    // follows.
    return isShownWithAncestors() && containsTouch(touch);
}

void EditBox::onTouchEnded(Touch* touch, Event*)
{
    // Sliding off the box before lifting the finger abandons the tap.
    if (containsTouch(touch)) {
        openKeyboard();
    }
}

void EditBox::onExit()
{
    // Otherwise the text input would go on sending text to a box that has left the stage. Without
    // a session this does nothing.
    closeKeyboard();
    Node::onExit();
}

} // namespace platform
