/*
 * Wraps the recorder's thumbnail in a card of the same size with a play mark on top. The thumbnail
 * stays hidden after init until startThumbAnimation shows it and starts its loop.
 */
#include "game/scene/result/VideoThumbCard.h"

#include "core/PointUtils.h"
#include "core/bridge/Thumbnail.h"
#include "platform/render/Sprite.h"
#include "service/video/EveryplayManager.h"

#include <new>

using zf::core::PointUtils;

namespace {

void centre(platform::Node* node, platform::Node* parent)
{
    node->setPosition(PointUtils::pointToParent(node, parent, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
}

} // namespace

VideoThumbCard* VideoThumbCard::create()
{
    auto* card = new (std::nothrow) VideoThumbCard();
    return platform::autoreleaseIfInitialized(card, card != nullptr && card->init());
}

bool VideoThumbCard::init()
{
    zf::core::video::Thumbnail* thumbnail = EveryplayManager::getInstance()->createThumbnail();
    // The size comes from the thumbnail and must be set before the centring, which measures
    // against the card.
    if (thumbnail == nullptr || !initWithSize(thumbnail->getContentSize())) {
        return false;
    }
    thumbnail->setVisible(false);
    centre(thumbnail, this);
    addChild(thumbnail);
    _thumbnail = thumbnail;
    // The mark is optional: without its frame the card is still valid. It is added after the
    // thumbnail so that it lies over it.
    if (platform::Sprite* playMark = platform::Sprite::createWithSpriteFrameName("result_video_play_icon.png")) {
        centre(playMark, this);
        addChild(playMark);
    }
    return true;
}

void VideoThumbCard::startThumbAnimation()
{
    if (_thumbnail == nullptr) {
        return;
    }
    _thumbnail->setVisible(true);
    _thumbnail->startAnimation(FRAME_INTERVAL, REPEAT_FOREVER);
}
