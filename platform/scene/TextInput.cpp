/*
 * Holds one pair of text handlers for the whole process and passes text on to them only between
 * start and stop.
 */
#include "platform/scene/TextInput.h"

namespace platform {

TextInput* TextInput::getInstance()
{
    static TextInput instance;
    return &instance;
}

void TextInput::start(TextHandler onText, TextHandler onComposition)
{
    _active = true;
    _onText = std::move(onText);
    _onComposition = std::move(onComposition);
}

void TextInput::stop()
{
    _active = false;
    _onText = nullptr;
    _onComposition = nullptr;
}

void TextInput::deliverText(const std::string& utf8)
{
    if (_active && _onText) {
        // Calls a copy, since the handler may call stop or start and so replace the member while
        // it is still running.
        TextHandler handler = _onText;
        handler(utf8);
    }
}

void TextInput::deliverComposition(const std::string& utf8)
{
    if (_active && _onComposition) {
        TextHandler handler = _onComposition;
        handler(utf8);
    }
}

} // namespace platform
