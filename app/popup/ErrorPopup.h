#pragma once

#include "app/popup/ClosablePopup.h"

#include <functional>
#include <string>

class AlignedNode;
class RoundButton;

// A closable popup telling that something went wrong: an icon above a reason, and one
// button that closes it and reports the choice.
class ErrorPopup : public ClosablePopup {
public:
    // What went wrong; it picks the popup class and the number of the reason key.
    enum Type : int { GENERAL = 0, VIDEO_AD = 1, NETWORK = 2, OBJECT_LIMIT = 3, NOTHING = 4 };
    enum Choice : int { ALLOW = 0 };
    using ChoiceCallback = std::function<void(ErrorPopup* popup, Choice choice)>;

    static constexpr float CARD_WIDTH = 920.0f;
    static constexpr float CARD_HEIGHT = 500.0f;

    // Null for NOTHING or when the popup cannot be made.
    static ErrorPopup* create(Type type, const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::ERROR; }
    virtual std::string getIconName() const { return std::string("android") + "_error.png"; }

    platform::Sprite* getIcon() const { return icon; }
    platform::Label* getReasonLabel() const { return reasonLabel; }
    AlignedNode* getColumn() const { return column; }
    RoundButton* getAllowButton() const { return allowButton; }

protected:
    ErrorPopup() = default;

    using ClosablePopup::init;
    virtual bool init(Type type, const ChoiceCallback& callback);
    // Centres the column between the title and the button.
    void moveAlignToCenter();

    platform::Sprite* icon = nullptr;
    platform::Label* reasonLabel = nullptr;
    AlignedNode* column = nullptr;
    RoundButton* allowButton = nullptr;

private:
    static ErrorPopup* createPlain(Type type, const ChoiceCallback& callback);
};
