#pragma once

#include "app/ClosablePopup.h"

#include <string>

// A notice of the game's news, showing the picture at an address.
class InformationPopup : public ClosablePopup {
public:
    static InformationPopup* create(const std::string& imageUrl, const Callback& callback);

    Popup::Type getType() const override { return Popup::INFORMATION; }
    const std::string& getImageUrl() const { return _imageUrl; }

private:
    InformationPopup() = default;
    bool initWithImageUrl(const std::string& imageUrl, const Callback& callback);

    std::string _imageUrl;
};
