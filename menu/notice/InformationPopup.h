#pragma once

#include "menu/profile/PicturePopup.h"

// The current announcement: a picture from the status file.
class InformationPopup : public PicturePopup {
public:
    // The close callback runs after the close button or the back key closed the popup.
    static InformationPopup* create(const std::string& imageUrl, const Callback& closeCallback);

    Popup::Type getType() const override { return Popup::INFORMATION; }

private:
    InformationPopup() = default;
    void addPicture(platform::Sprite* picture, const platform::Vec2& position) override;
};
