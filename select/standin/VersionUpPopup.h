#pragma once

#include "select/standin/ChoicePopup.h"

class VersionUpPopup;

namespace version_up {
enum Choice : int {
    LATER = 0,
    UPDATE = 1,
};
} // namespace version_up

// The prompt to install a newer version. A forced prompt has no close button and
// ignores the back key.
class VersionUpPopup : public ChoicePopup<VersionUpPopup, version_up::Choice, version_up::LATER> {
public:
    enum Type : int {
        NORMAL = 0,
        FORCE = 1,
        FESTIVAL = 2,
    };
    using Choice = version_up::Choice;

    static VersionUpPopup* create(Type type, const ChoiceCallback& callback);

    Popup::Type getType() const override
    {
        return _type == FESTIVAL ? Popup::FESTIVAL_VERSION_UP : Popup::VERSION_UP;
    }
    Type getPromptType() const { return _type; }

private:
    VersionUpPopup() = default;
    bool initWithType(Type type, const ChoiceCallback& callback);

    Type _type = NORMAL;
};
