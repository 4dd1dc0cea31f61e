#pragma once

#include <string>
#include <vector>

// Fills localised templates without ever handing their text to printf. A template
// may hold "%s" (a text), "%d" (an integer) and "%%"; it fits the arguments when its
// placeholders match them one by one in number and kind.
class LocalizedTemplate {
public:
    class Argument {
    public:
        Argument(const std::string& text) : _isText(true), _text(text) {}
        Argument(const char* text) : _isText(true), _text(text != nullptr ? text : "") {}
        Argument(int number) : _isText(false), _text(std::to_string(number)) {}
        Argument(long long number) : _isText(false), _text(std::to_string(number)) {}

        bool isText() const { return _isText; }
        const std::string& text() const { return _text; }

    private:
        bool _isText;
        std::string _text;
    };

    LocalizedTemplate() = delete;

    // The filled template; false (and the output untouched) when it does not fit.
    static bool fill(const std::string& text, const std::vector<Argument>& arguments, std::string& filled);
    // The key's text from the string table filled with the arguments; when it does
    // not fit, the local string file's text of the key; when that does not fit
    // either, the bare key.
    static std::string localize(const std::string& key, const std::vector<Argument>& arguments);
};
