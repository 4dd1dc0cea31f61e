/*
 * Builds a card with a picture near its top and a condition text near its bottom, and passes the
 * closing touch to the callback. create runs initWithCount, which sets up the card, keeps the
 * callback and then adds both children to the card. onTouchButton later calls that stored callback
 * with the popup itself.
 */
#include "select/standin/BasicFolderLockedPopup.h"

#include "app/LocalizeManager.h"
#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <new>

using zf::core::PointUtils;

namespace {
constexpr float TEXT_FONT_SIZE = 30.0f;
constexpr float PICTURE_TOP_MARGIN = 110.0f;
constexpr float TEXT_BOTTOM_MARGIN = 120.0f;
} // namespace

BasicFolderLockedPopup* BasicFolderLockedPopup::create(int count, const CloseCallback& callback)
{
    auto* popup = new (std::nothrow) BasicFolderLockedPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCount(count, callback));
}

// For count 10, a text such as "Clear %d" has its mark at position 6; the two characters there
// become "10", giving "Clear 10".
std::string BasicFolderLockedPopup::conditionText(int count)
{
    std::string text = LocalizeManager::getInstance()->localize("CONDITION");
    const std::size_t mark = text.find("%d");
    // A translation without the mark stays as it is; only the first mark is replaced.
    if (mark != std::string::npos) {
        text.replace(mark, 2, std::to_string(count));
    }
    return text;
}

bool BasicFolderLockedPopup::initWithCount(int count, const CloseCallback& callback)
{
    // The base gets no callback because onTouchButton is overridden to use _onClose. This must
    // precede the children, which are placed on the card.
    if (!initWithCallback(nullptr)) {
        return false;
    }
    _onClose = callback;
    platform::Sprite* picture = platform::Sprite::createWithSpriteFrameName(PICTURE);
    // A missing picture or label is left out; the popup still opens.
    if (picture != nullptr) {
        picture->setPosition(PointUtils::pointToParent(picture, card, PointUtils::HPos::CENTER, PointUtils::VPos::TOP,
                                                       PointUtils::Margin(0, PICTURE_TOP_MARGIN)));
        card->addChild(picture);
    }
    platform::Label* text = zf::core::LabelUtils::createLabel(conditionText(count), TEXT_FONT_SIZE,
                                                              platform::Color3B(69, 69, 69),
                                                              platform::TextHAlignment::CENTER,
                                                              platform::TextVAlignment::CENTER, platform::Size());
    if (text != nullptr) {
        text->setPosition(PointUtils::pointToParent(text, card, PointUtils::HPos::CENTER, PointUtils::VPos::BOTTOM,
                                                    PointUtils::Margin(0, TEXT_BOTTOM_MARGIN)));
        card->addChild(text);
    }
    return true;
}

void BasicFolderLockedPopup::onTouchButton(platform::Ref*)
{
    // Calling an empty std::function would throw, so a popup made without a callback ignores the
    // touch.
    if (_onClose) {
        _onClose(this);
    }
}
