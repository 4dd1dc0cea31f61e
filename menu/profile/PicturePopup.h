#pragma once

#include "app/popup/ClosablePopup.h"

#include <memory>
#include <string>

namespace platform {
class Sprite;
struct Vec2;
} // namespace platform

// A closable popup whose content is a picture downloaded at run time. It opens with its
// title and close button only; the picture, when it arrives and decodes, is centred in
// the space below the title. Only https addresses are fetched.
class PicturePopup : public ClosablePopup {
public:
    static constexpr float CARD_WIDTH = 920.0f;
    static constexpr float CARD_HEIGHT = 500.0f;

    static bool isSecureUrl(const std::string& url);

    // Null until a picture arrived.
    platform::Sprite* getPicture() const { return _picture; }

protected:
    PicturePopup() = default;
    ~PicturePopup() override { *_alive = nullptr; }

    bool initWithPicture(const std::string& imageUrl, const Callback& closeCallback);
    // Adds the arrived picture to the popup at the position (card coordinates).
    virtual void addPicture(platform::Sprite* picture, const platform::Vec2& position) = 0;

private:
    void onPictureArrived(platform::Sprite* picture);

    platform::Sprite* _picture = nullptr;
    // Null once the popup is gone: a picture that arrives later is dropped.
    std::shared_ptr<PicturePopup*> _alive = std::make_shared<PicturePopup*>(this);
};
