#pragma once

#include "app/ClosablePopup.h"

#include <functional>

namespace version_up {
enum Choice : int {
    LATER = 0,
    UPDATE = 1,
};
} // namespace version_up

// The prompt to install a newer version, with "DENY" and "ALLOW" buttons keyed from the
// popup's name. A forced prompt has neither the close button nor "DENY" and ignores the
// back key; elsewhere the close button and the back key choose later. The opener closes it.
class VersionUpPopup : public ClosablePopup {
public:
    enum Type : int {
        NORMAL = 0,
        FORCE = 1,
        FESTIVAL = 2,
    };
    using Choice = version_up::Choice;
    using ChoiceCallback = std::function<void(VersionUpPopup* popup, Choice choice)>;

    static constexpr float CARD_WIDTH = 920.0f;
    static constexpr float CARD_HEIGHT = 500.0f;
    static constexpr const char* ICON = "versionup_icon_android.png";

    // The festival's own prompt for FESTIVAL, else the common one.
    static VersionUpPopup* create(Type type, const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::VERSION_UP; }
    Type getPromptType() const { return _type; }
    void choose(Choice choice);
    void onTouchButton(platform::Ref* sender) override;

protected:
    VersionUpPopup() = default;
    bool initWithType(Type type, const ChoiceCallback& callback);

private:
    Type _type = NORMAL;
    ChoiceCallback _onChoice;
};
