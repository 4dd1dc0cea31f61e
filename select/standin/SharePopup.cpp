/*
 * Builds a closable card around a share content and an optional preview, and passes each reported
 * result to the caller's callback. The preview is attached only after the base init has succeeded.
 */
#include "select/standin/SharePopup.h"

#include "platform/render/LayerColor.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <new>

SharePopup* SharePopup::create(const zf::core::ShareContent& content, platform::Node* preview,
                               const ResultCallback& callback, bool layout)
{
    auto* popup = new (std::nothrow) SharePopup();
    return platform::autoreleaseIfInitialized(
        popup, popup != nullptr && popup->initWithContent(content, preview, callback, layout));
}

bool SharePopup::initWithContent(const zf::core::ShareContent& content, platform::Node* preview,
                                 const ResultCallback& callback, bool layout)
{
    // The base gets no callback of its own; results go through _onResult.
    if (!ClosablePopup::init(nullptr, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    _content = content;
    _onResult = callback;
    _preview = preview;
    if (_preview != nullptr) {
        card->addChild(_preview);
        if (!layout) {
            placePreviewAtLeft();
        }
    }
    return true;
}

void SharePopup::placePreviewAtLeft()
{
    // The space is 920 / 2 - 60 = 400 wide and 500 - 100 - 40 = 360 high. An 800 by 360 preview
    // gets the factor 0.5 and shows at 400 by 180.
    const platform::Size space(CARD_WIDTH / 2 - PREVIEW_MARGIN * 1.5f, CARD_HEIGHT - TITLE_SPACE - PREVIEW_MARGIN);
    const platform::Size own = _preview->getContentSize() * _preview->getScale();
    if (own.width > space.width || own.height > space.height) {
        // The floor of 1 avoids a division by zero when one side is 0 and the other is too long.
        const float fit = std::min(space.width / std::max(own.width, 1.0f), space.height / std::max(own.height, 1.0f));
        _preview->setScale(_preview->getScale() * fit);
    }
    const platform::Size shown = _preview->getContentSize() * _preview->getScale();
    const platform::Vec2 anchor = _preview->getAnchorPoint();
    // Corrects for the anchor so that the left edge is at 40 and the middle at height 220: a 180
    // high preview anchored at its bottom goes to y = 130.
    _preview->setPosition(platform::Vec2(PREVIEW_MARGIN + shown.width * anchor.x,
                                         PREVIEW_MARGIN + space.height / 2 - shown.height * (0.5f - anchor.y)));
}

void SharePopup::reportShareResult(ShareResult result)
{
    if (_onResult) {
        _onResult(result);
    }
}

void SharePopup::onTouchButton(platform::Ref* sender)
{
    // The callback or the closing may drop the last other reference, so this one keeps the popup
    // alive until both are done.
    retain();
    reportShareResult(CLOSED);
    ClosablePopup::onTouchButton(sender);
    release();
}
