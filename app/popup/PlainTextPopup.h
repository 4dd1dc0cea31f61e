#pragma once

#include "app/popup/ClosablePopup.h"

#include <string>

// A closable popup with a given title and a given text.
class PlainTextPopup : public ClosablePopup {
public:
    static PlainTextPopup* create(const std::string& title, const std::string& text);

    Popup::Type getType() const override { return Popup::PLAIN_TEXT; }

    platform::Label* getTextLabel() const { return textLabel; }

private:
    PlainTextPopup() = default;
    bool initWithTexts(const std::string& title, const std::string& text);

    platform::Label* textLabel = nullptr;
};
