#pragma once

#include "select/standin/SimplePopup.h"

#include <string>
#include <utility>

// A notice of the game's news, showing the picture at an address.
class InformationPopup : public SimplePopup<Popup::INFORMATION> {
public:
    static InformationPopup* create(const std::string& imageUrl, const Callback& callback);

    const std::string& getImageUrl() const { return _imageUrl; }

private:
    explicit InformationPopup(std::string imageUrl) : _imageUrl(std::move(imageUrl)) {}

    std::string _imageUrl;
};
