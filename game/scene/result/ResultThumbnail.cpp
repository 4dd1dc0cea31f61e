/*
 * Builds the result picture at creation and adds the verdict later. Creation tries an animated
 * video card first and falls back on a still clear image; when both fail, creation gives null. The
 * node takes the scaled size of the picture it got and centres the picture over a shadow.
 * startAnimation then puts a badge at the top right corner, pulses it and starts a burst whose end
 * triggers the caller's callback. The completed flag given at creation picks the sound, the badge
 * and the kind of burst.
 */
#include "game/scene/result/ResultThumbnail.h"

#include "app/common/SoundManager.h"
#include "app/common/UserDefaultUtil.h"
#include "core/PointUtils.h"
#include "festival/data/FestivalStageData.h"
#include "game/scene/ImageUtil.h"
#include "game/scene/StageData.h"
#include "game/scene/result/VideoThumbCard.h"
#include "platform/render/Sprite.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "service/video/EveryplayManager.h"
#include "ui/effect/AppearEffect.h"
#include "ui/effect/DropShadow.h"
#include "ui/effect/StarEffect.h"

#include <new>

using zf::core::PointUtils;

const platform::Color3B ResultThumbnail::FAILURE_RAY_COLOR {238, 135, 180};

ResultThumbnail* ResultThumbnail::create(game::Type gameType, StageData* stageData, bool completed)
{
    auto* thumbnail = new (std::nothrow) ResultThumbnail();
    return platform::autoreleaseIfInitialized(
        thumbnail, thumbnail != nullptr && thumbnail->initWithStage(gameType, stageData, completed));
}

ResultThumbnail::~ResultThumbnail()
{
    platform::safeRelease(_stageData);
}

bool ResultThumbnail::initWithStage(game::Type gameType, StageData* stageData, bool completed)
{
    if (!Node::init()) {
        return false;
    }
    _gameType = gameType;
    // Set before the picture is built, because findClearImage reads it during this init. The
    // destructor gives the reference back.
    platform::assignRetained(_stageData, stageData);
    _completed = completed;
    setAnchorPoint({0.5f, 0.5f});

    platform::Node* picture = createVideoThumbnail();
    if (picture == nullptr) {
        picture = createImageThumbnail();
    }
    if (picture == nullptr) {
        return false;
    }
    const platform::Size& size = picture->getContentSize();
    // The content size leaves out a node's own scale, so the scale is multiplied in: an image of
    // 1008 by 600 gets scale 0.5 and makes this node 504 by 300. This must come before the
    // centring below, which measures against this node.
    setContentSize({size.width * picture->getScaleX(), size.height * picture->getScaleY()});
    // The shadow goes in first so that it lies under the picture.
    DropShadow::create(this);
    picture->setPosition(PointUtils::pointToParent(picture, this, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    addChild(picture);
    return true;
}

platform::Node* ResultThumbnail::createVideoThumbnail()
{
    EveryplayManager* recorder = EveryplayManager::getInstance();
    // Null here is no error: initWithStage then takes the image path.
    if (!UserDefaultUtil::getBoolForKey(user_default::Key::RECORDING_ENABLED) || !recorder->isSupported() ||
        recorder->isRecording()) {
        return nullptr;
    }
    VideoThumbCard* card = VideoThumbCard::create();
    if (card != nullptr) {
        // The card's init leaves its thumbnail hidden, so without this call the card would show no
        // frames.
        card->startThumbAnimation();
        _kind = VIDEO;
    }
    return card;
}

platform::Node* ResultThumbnail::createImageThumbnail()
{
    platform::Sprite* image = findClearImage();
    // The width is a divisor below, so an image without width counts as no image.
    if (image == nullptr || image->getContentSize().width <= 0.0f) {
        return nullptr;
    }
    image->setScale(IMAGE_WIDTH / image->getContentSize().width);
    _kind = IMAGE;
    return image;
}

// A story or festival stage looks for its own saved image first, and the most recent clear image
// fills in when there is none. A user stage goes straight to the recent one. Festival data of
// another class and unlisted game types give null without that fallback.
platform::Sprite* ResultThumbnail::findClearImage() const
{
    platform::Sprite* saved = nullptr;
    switch (_gameType) {
    case game::STORY:
        if (_stageData != nullptr) {
            saved = ImageUtil::createClearImage(_stageData->getStageInformation());
        }
        break;
    case game::USER:
        break;
    case game::FESTIVAL: {
        auto* festival = dynamic_cast<FestivalStageData*>(_stageData);
        if (festival == nullptr) {
            return nullptr;
        }
        saved =
            ImageUtil::createFestivalClearImage(festival->getFestivalId(), festival->getRemoteInformation().stageId);
        break;
    }
    default:
        return nullptr;
    }
    return saved != nullptr ? saved : ImageUtil::createAntialiasedImage(ImageUtil::getRecentClearImageName());
}

void ResultThumbnail::startAnimation(const Callback& callback)
{
    SoundManager::getInstance()->playSE(_completed ? Sound::SE::CLEAR_BADGE : Sound::SE::FAILURE_BADGE);
    _badge = platform::Sprite::createWithSpriteFrameName(_completed ? "ui_check_icon_l.png" : "result_bad_icon.png");
    if (_badge == nullptr) {
        // The burst and the callback still follow.
        _badge = platform::Sprite::create();
    }
    _badge->setPosition(PointUtils::pointToParent(_badge, this, PointUtils::HPos::RIGHT, PointUtils::VPos::TOP,
                                                  PointUtils::Margin(BADGE_MARGIN)));
    addChild(_badge);
    // Grows to 1.1 and shrinks back, 0.2 s in total. The burst below does not wait for it.
    _badge->runAction(platform::Sequence::create(platform::ScaleTo::create(BADGE_PULSE_TIME, BADGE_PULSE_SCALE),
                                                 platform::ScaleTo::create(BADGE_PULSE_TIME, 1.0f)));

    // The generic parameter lets one lambda serve both effects and the direct call at the end. The
    // callback is handed this thumbnail, not the effect.
    auto finish = [this, callback](auto*) {
        if (callback) {
            callback(this);
        }
    };
    // The badge is anchored at its middle.
    const platform::Vec2 badgeCentre = _badge->getPosition();
    if (_completed) {
        StarEffect* burst = StarEffect::create(STAR_BURST_DURATION, STAR_COUNT, _badge->getContentSize());
        if (burst != nullptr) {
            burst->setPosition(badgeCentre);
            addChild(burst);
            burst->start(finish);
            return;
        }
    } else if (AppearEffect* rays = AppearEffect::create(_badge, FAILURE_RAY_COLOR)) {
        rays->setPosition(badgeCentre);
        addChild(rays);
        rays->start(finish);
        return;
    }
    // Reached when no burst could be created; the callback then runs before startAnimation
    // returns.
    finish(this);
}
