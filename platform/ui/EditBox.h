#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Node.h"

#include <string>

namespace platform {

class EditBoxDelegate;
class Event;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Label;
class Touch;

// A one-field text box over a background. A tap inside starts editing: typed text
// arrives through the desktop text input (or insertText), Backspace deletes the last
// character, the return key (pressReturn) ends editing and reports the return, and
// Escape (closeKeyboard) ends editing without it. While editing, the box takes
// Backspace and Escape before every other key listener. One box edits at a time.
class EditBox : public Node {
public:
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag {
        PASSWORD,
        SENSITIVE,
        INITIAL_CAPS_WORD,
        INITIAL_CAPS_SENTENCE,
        INITIAL_CAPS_ALL_CHARACTERS,
        LOWERCASE_ALL_CHARACTERS,
    };

    // The background (for instance a nine-slice sprite) is stretched to the size; it may be null.
    static EditBox* create(const Size& size, Node* background);
    virtual bool initWithSizeAndBackground(const Size& size, Node* background);
    ~EditBox() override;

    // Not clipped to maxLength: that limits typing only.
    virtual void setText(const std::string& text);
    const std::string& getText() const { return _text; }
    virtual void setFont(const std::string& fontName, float fontSize);
    virtual void setFontSize(float fontSize);
    virtual void setFontColor(const Color3B& color);
    virtual void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return _placeholder; }
    virtual void setPlaceholderFontColor(const Color3B& color);
    virtual void setPlaceholderFontSize(float fontSize);
    // Most characters (UTF-8 code points) typing can reach; 0 or less: no limit.
    void setMaxLength(int maxLength) { _maxLength = maxLength; }
    int getMaxLength() const { return _maxLength; }
    void setReturnType(KeyboardReturnType type) { _returnType = type; }
    KeyboardReturnType getReturnType() const { return _returnType; }
    // A hint for on-screen keyboards; typed text is taken as it comes.
    void setInputFlag(InputFlag flag) { _inputFlag = flag; }
    InputFlag getInputFlag() const { return _inputFlag; }
    // SINGLE_LINE drops line breaks from typed text.
    void setInputMode(InputMode mode) { _inputMode = mode; }
    InputMode getInputMode() const { return _inputMode; }
    // Not owned.
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return _delegate; }

    bool isEditing() const { return _editing; }
    // Starts editing (ends any other box's editing first).
    virtual void openKeyboard();
    // Ends editing without the return report (Escape).
    virtual void closeKeyboard();
    // The return key: ends editing, then reports the return.
    virtual void pressReturn();
    // Typed text while editing, cut to the length limit.
    virtual void insertText(const std::string& utf8);
    // Deletes the last character while editing.
    virtual void deleteBackward();

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);

    // Leaving the stage ends editing, without the return report.
    void onExit() override;

protected:
    EditBox() = default;

private:
    bool isShownWithAncestors() const;
    bool containsTouch(const Touch* touch) const;
    void endEditing(bool returnPressed);
    void textChanged();
    void refreshLabels();
    // Removes a label so that the next refresh makes it anew.
    void dropLabel(Label*& label);
    // Makes or restyles one of the two labels from the current font.
    void updateLabel(Label*& label, const std::string& text, float fontSize, const Color3B& color);

    std::string _text;
    std::string _placeholder;
    std::string _fontName;
    float _fontSize = 20.0f;
    float _placeholderFontSize = 20.0f;
    Color3B _fontColor = Color3B::WHITE;
    Color3B _placeholderColor = Color3B(127, 127, 127);
    int _maxLength = 0;
    KeyboardReturnType _returnType = KeyboardReturnType::DEFAULT;
    InputFlag _inputFlag = InputFlag::INITIAL_CAPS_SENTENCE;
    InputMode _inputMode = InputMode::ANY;
    EditBoxDelegate* _delegate = nullptr;

    Label* _textLabel = nullptr;
    Label* _placeholderLabel = nullptr;
    EventListenerTouchOneByOne* _touchListener = nullptr;
    EventListenerKeyboard* _keyListener = nullptr;
    bool _editing = false;
};

} // namespace platform
