#pragma once

#include "select/standin/ChoicePopup.h"

class ReviewPopup;

namespace review {
enum Choice : int {
    DENY = 0,
    ALLOW = 1,
};
} // namespace review

// The prompt to review the game in the store.
class ReviewPopup : public ChoicePopup<ReviewPopup, review::Choice, review::DENY> {
public:
    using Choice = review::Choice;

    static ReviewPopup* create(const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::REVIEW; }

private:
    ReviewPopup() = default;
};
