#pragma once

#include "menu/notice/VersionUpPopup.h"

// The version-up prompt of a festival whose pack needs a newer app, under the
// festival's own name; not forced, so the back key closes it.
class FestivalVersionUpPopup : public VersionUpPopup {
public:
    static FestivalVersionUpPopup* create(Type type, const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::FESTIVAL_VERSION_UP; }

private:
    FestivalVersionUpPopup() = default;
};
