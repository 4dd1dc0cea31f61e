#pragma once

#include "select/standin/PlainPopup.h"

// Tells that the festival has ended; closing it closes it, then calls the callback.
class FestivalTermOverPopup : public PlainPopup<FestivalTermOverPopup, Popup::FESTIVAL_TERM_OVER> {
private:
    friend class PlainPopup<FestivalTermOverPopup, Popup::FESTIVAL_TERM_OVER>;
    FestivalTermOverPopup() = default;
};
