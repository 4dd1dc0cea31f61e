#pragma once

#include "menu/profile/PicturePopup.h"

#include <functional>

// A cross-promotion picture; a tap on it reports choice 0. The close button and the back
// key close it without a choice.
class HouseAdPopup : public PicturePopup {
public:
    enum Choice : int { OPEN = 0 };
    using ChoiceCallback = std::function<void(HouseAdPopup* popup, Choice choice)>;

    static HouseAdPopup* create(const std::string& imageUrl, const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::HOUSE_AD; }
    // The picture's action: reports OPEN.
    void onPictureTouched();
    // Null until the picture arrived.
    platform::MenuItem* getPictureButton() const { return _pictureButton; }

private:
    HouseAdPopup() = default;
    void addPicture(platform::Sprite* picture, const platform::Vec2& position) override;

    ChoiceCallback _choiceCallback;
    platform::MenuItem* _pictureButton = nullptr;
};
