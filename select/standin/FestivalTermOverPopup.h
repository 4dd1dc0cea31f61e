#pragma once

#include "select/standin/SimplePopup.h"

// Tells that the festival has ended; closing it closes it, then calls the callback.
class FestivalTermOverPopup : public SimplePopup<Popup::FESTIVAL_TERM_OVER> {
public:
    static FestivalTermOverPopup* create(const Callback& callback);

private:
    FestivalTermOverPopup() = default;
};
