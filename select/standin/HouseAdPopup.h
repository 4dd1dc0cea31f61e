#pragma once

#include "select/standin/ChoicePopup.h"

#include <string>

class HouseAdPopup;

namespace house_ad {
enum Choice : int {
    OPEN = 0,
    CLOSE = 1,
};
} // namespace house_ad

// The advertisement of the maker's other application, showing the picture at an address.
class HouseAdPopup : public ChoicePopup<HouseAdPopup, house_ad::Choice, house_ad::CLOSE> {
public:
    using Choice = house_ad::Choice;

    static HouseAdPopup* create(const std::string& imageUrl, const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::HOUSE_AD; }
    const std::string& getImageUrl() const { return _imageUrl; }

private:
    HouseAdPopup() = default;
    bool initWithImageUrl(const std::string& imageUrl, const ChoiceCallback& callback);

    std::string _imageUrl;
};
