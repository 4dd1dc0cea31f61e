#pragma once

#include <functional>
#include <string>

namespace platform {

// Typed text for edit boxes. A widget starts text input while it has the focus and
// receives committed text and the IME's composition in progress; the window turns
// its keyboard and IME events into these calls.
class TextInput {
public:
    using TextHandler = std::function<void(const std::string& utf8)>;

    static TextInput* getInstance();

    // Starts input with the handlers; a second start replaces the first's handlers.
    void start(TextHandler onText, TextHandler onComposition = nullptr);
    void stop();
    // The window switches its text input and IME on while this is true.
    bool isActive() const { return _active; }

    // From the window.
    void deliverText(const std::string& utf8);
    void deliverComposition(const std::string& utf8);

private:
    bool _active = false;
    TextHandler _onText;
    TextHandler _onComposition;
};

} // namespace platform
