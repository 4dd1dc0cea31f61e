#pragma once

#include "app/popup/ClosablePopup.h"

#include <functional>

// The prompt to install a newer version: an icon, DENY and ALLOW. The buttons report a
// choice and leave closing to the caller. A forced prompt has no close button, no DENY
// and ignores the back key.
class VersionUpPopup : public ClosablePopup {
public:
    enum Type : int {
        NORMAL = 0,
        FORCE = 1,
        FESTIVAL = 2,
        NONE = 3,
    };
    enum Choice : int {
        DENY = 0,
        ALLOW = 1,
    };
    using ChoiceCallback = std::function<void(VersionUpPopup* popup, Choice choice)>;

    static constexpr float CARD_WIDTH = 920.0f;
    static constexpr float CARD_HEIGHT = 500.0f;

    // The festival prompt's keys begin with its own type's name.
    static VersionUpPopup* create(Type type, const ChoiceCallback& callback);

    Popup::Type getType() const override { return _type == FESTIVAL ? Popup::FESTIVAL_VERSION_UP : Popup::VERSION_UP; }
    void onAndroidBackKeyTouched() override;

    Type getPromptType() const { return _type; }
    // Null on the forced prompt.
    platform::MenuItem* getDenyButton() const { return _denyButton; }
    platform::MenuItem* getAllowButton() const { return _allowButton; }

protected:
    VersionUpPopup() = default;
    using ClosablePopup::init;
    virtual bool init(Type type, const ChoiceCallback& callback);

private:
    platform::MenuItem* createButton(const char* key, const platform::Color3B& frameColor, Choice choice);

    Type _type = NONE;
    ChoiceCallback _choiceCallback;
    platform::MenuItem* _denyButton = nullptr;
    platform::MenuItem* _allowButton = nullptr;
};
