/*
 * Shows one modal card at a time above the game. Each show method goes through openCard, which
 * clears the old view and builds the dimmer, card, title and close button, then adds its own
 * content and sets a countdown if it needs one. The scheduled update drives that countdown: it
 * closes notices, counts ads down and advances replays. The card pointer doubles as the sign that
 * a view is up, and the input listeners rely on it.
 */
#include "platform/desktop/StandInOverlay.h"

#include "platform/render/BlendFunc.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Director.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventKeyboard.h"
#include "platform/scene/EventListenerKeyboard.h"
#include "platform/scene/EventListenerTouchOneByOne.h"
#include "platform/scene/Touch.h"
#include "platform/text/Label.h"

#include <cmath>
#include <limits>
#include <new>

namespace platform {

namespace {

// Before every listener but an edit box's keys.
constexpr int INPUT_PRIORITY = std::numeric_limits<int>::min() + 1;
constexpr float TITLE_FONT_SIZE = 32.0f;
constexpr float TEXT_FONT_SIZE = 22.0f;
constexpr float TITLE_TOP = 28.0f;
constexpr float CONTENT_TOP = 92.0f;
constexpr float TEXT_MARGIN = 32.0f;
// The replay's picture fits between the title and the close button.
constexpr float REPLAY_HEIGHT = 220.0f;
const Color4B DIMMED {0, 0, 0, 160};
const Color4B CARD_COLOUR {255, 255, 255, 255};
const Color4B CLOSE_COLOUR {62, 191, 240, 255};
const Color4B TEXT_COLOUR {60, 60, 60, 255};

} // namespace

// The null test comes first, so a failed allocation skips initOverlay and null is handed on.
StandInOverlay* StandInOverlay::create(Localize localize)
{
    auto* overlay = new (std::nothrow) StandInOverlay(std::move(localize));
    return autoreleaseIfInitialized(overlay, overlay != nullptr && overlay->initOverlay());
}

// The listeners' callbacks capture this object, so they must leave the dispatcher before it is
// gone.
StandInOverlay::~StandInOverlay()
{
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->removeEventListener(_touchListener);
    dispatcher->removeEventListener(_keyListener);
}

bool StandInOverlay::initOverlay()
{
    if (!Node::init()) {
        return false;
    }
    _touchListener = EventListenerTouchOneByOne::create();
    _touchListener->setSwallowTouches(true);
    // Claims a touch only while a card is up. With swallowing on, a claimed touch goes no further;
    // otherwise the game gets it as usual.
    _touchListener->onTouchBegan = [this](Touch*, Event*) { return isShowing(); };
    // Closing waits for the finger to lift, and only the lifting point counts: a touch that began
    // elsewhere still closes when it ends on the button.
    _touchListener->onTouchEnded = [this](Touch* touch, Event*) {
        if (isOnCloseButton(touch->getLocation())) {
            close();
        }
    };
    _keyListener = EventListenerKeyboard::create();
    // Remembers a back press made while a card is up, so that the matching release is handled here
    // too. A back key already held when the card opens does not close it on release.
    _keyListener->onKeyPressed = [this](EventKeyboard::KeyCode key, Event* event) {
        if (key == EventKeyboard::KeyCode::KEY_BACK && isShowing()) {
            _backPressed = true;
            event->stopPropagation();
        }
    };
    _keyListener->onKeyReleased = [this](EventKeyboard::KeyCode key, Event* event) {
        if (key == EventKeyboard::KeyCode::KEY_BACK && _backPressed) {
            _backPressed = false;
            close();
            event->stopPropagation();
        }
    };
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithFixedPriority(_touchListener, INPUT_PRIORITY);
    dispatcher->addEventListenerWithFixedPriority(_keyListener, INPUT_PRIORITY);
    // Without this, update would not be called and no countdown would run.
    scheduleUpdate();
    return true;
}

// Call this before setting any state of the new view: the close at its start resets the countdown,
// the labels and the replay.
void StandInOverlay::openCard(Kind kind, const std::string& titleKey)
{
    close();
    // Must follow close, which sets the kind back to NONE.
    _kind = kind;
    const Director* director = Director::getInstance();
    const Vec2 origin = director->getVisibleOrigin();
    const Size visible = director->getVisibleSize();
    _dimmer = LayerColor::create(DIMMED, visible.width, visible.height);
    _dimmer->setPosition(origin);
    addChild(_dimmer);
    _card = LayerColor::create(CARD_COLOUR, CARD_WIDTH, CARD_HEIGHT);
    // Centres the card in the visible area: at 1136x640 its corner is at (248, 110) from the
    // visible origin.
    _card->setPosition(origin + Vec2((visible.width - CARD_WIDTH) / 2, (visible.height - CARD_HEIGHT) / 2));
    addChild(_card);
    addText(_localize(titleKey), TITLE_FONT_SIZE, TITLE_TOP);

    LayerColor* closeButton = LayerColor::create(CLOSE_COLOUR, CLOSE_WIDTH, CLOSE_HEIGHT);
    closeButton->setPosition(Vec2((CARD_WIDTH - CLOSE_WIDTH) / 2, CLOSE_MARGIN));
    _card->addChild(closeButton);
    Label* caption =
        Label::createWithSystemFont(_localize("COMMON_CLOSE_BUTTON"), "", TEXT_FONT_SIZE,
                                    Size(CLOSE_WIDTH, CLOSE_HEIGHT), TextHAlignment::CENTER, TextVAlignment::CENTER);
    if (caption != nullptr) {
        caption->setAnchorPoint(Vec2::ZERO);
        closeButton->addChild(caption);
    }
}

// The distance is measured down from the card's top edge, while node coordinates run upwards. The
// anchor at the top centre makes the text hang from that height: a top of 28 puts its upper edge
// at 420 - 28 = 392. Null when no label could be made.
Label* StandInOverlay::addText(const std::string& text, float fontSize, float top)
{
    Label* label = Label::createWithSystemFont(text, "", fontSize, Size(CARD_WIDTH - 2 * TEXT_MARGIN, 0.0f),
                                               TextHAlignment::CENTER, TextVAlignment::TOP);
    if (label == nullptr) {
        return nullptr;
    }
    label->setTextColor(TEXT_COLOUR);
    label->setAnchorPoint(Vec2(0.5f, 1.0f));
    label->setPosition(Vec2(CARD_WIDTH / 2, CARD_HEIGHT - top));
    _card->addChild(label);
    return label;
}

void StandInOverlay::showShare(const std::string& file)
{
    openCard(Kind::NOTICE, "STANDIN_SHARE_SAVED");
    addText(file, TEXT_FONT_SIZE, CONTENT_TOP);
    // Starts the countdown after which update closes the notice.
    _secondsLeft = NOTICE_SECONDS;
}

// Lists the ids as they are, one a line, without looking them up in the string table. No countdown
// is set, so the list stays until it is closed or replaced.
void StandInOverlay::showAchievements(const std::vector<std::string>& unlocked)
{
    openCard(Kind::LIST, "STANDIN_ACHIEVEMENTS_TITLE");
    std::string lines;
    for (const std::string& id : unlocked) {
        lines += (lines.empty() ? "" : "\n") + id;
    }
    addText(unlocked.empty() ? _localize("STANDIN_ACHIEVEMENTS_NONE") : lines, TEXT_FONT_SIZE, CONTENT_TOP);
}

void StandInOverlay::showReplay(const std::vector<PackedFrame>& frames, float frameSeconds)
{
    openCard(Kind::REPLAY, "STANDIN_REPLAY_TITLE");
    if (frames.empty()) {
        addText(_localize("STANDIN_REPLAY_EMPTY"), TEXT_FONT_SIZE, CONTENT_TOP);
        return;
    }
    // One texture serves the whole replay: it gets the first frame here, and update unpacks later
    // frames into it. If a step fails, the titled card stays up without a picture.
    auto* shown = new (std::nothrow) Texture2D();
    if (shown == nullptr) {
        return;
    }
    shown->autorelease();
    if (!frames.front().unpackInto(shown)) {
        return;
    }
    _replayFrames = frames;
    _frameSeconds = frameSeconds;
    _replayFrame = 0;
    // A frame time of zero or less leaves the first frame standing still. It must not reach update
    // as a running countdown, as adding it there would never end the catch-up loop.
    _secondsLeft = frameSeconds > 0.0f ? frameSeconds : -1.0f;
    _replaySprite = Sprite::createWithTexture(shown);
    if (_replaySprite == nullptr) {
        return;
    }
    // Rows come bottom-up from the framebuffer: the sprite is flipped back.
    const Size size = shown->getContentSize();
    // Fits the height and keeps the proportions: a picture 160 high is scaled by 220 / 160 =
    // 1.375.
    const float scale = REPLAY_HEIGHT / size.height;
    _replaySprite->setScale(scale, -scale);
    // The copies hold the framebuffer's alpha; the picture is drawn whole.
    _replaySprite->setBlendFunc(BlendFunc::DISABLE);
    // The centre lies at 420 - 92 - 110 = 218, so the picture ends at 108, above the close
    // button's top at 84.
    _replaySprite->setPosition(Vec2(CARD_WIDTH / 2, CARD_HEIGHT - CONTENT_TOP - REPLAY_HEIGHT / 2));
    _card->addChild(_replaySprite);
}

void StandInOverlay::showAd(bool video, float seconds)
{
    openCard(Kind::AD, video ? "STANDIN_AD_VIDEO" : "STANDIN_AD_INTERSTITIAL");
    // A negative value makes update return at once, and no label is made for it.
    _secondsLeft = seconds;
    if (seconds >= 0.0f) {
        _secondsLabel = addText("", TITLE_FONT_SIZE, CONTENT_TOP + TEXT_MARGIN);
        showSecondsLeft();
    }
}

// Checks the kind, so an ad that ends after another view took its place does not close that view.
void StandInOverlay::endAd()
{
    if (_kind == Kind::AD) {
        close();
    }
}

// Removing the children drops the card and all it holds, so the plain pointers to them must be
// cleared as well. Calling it with nothing shown does no harm, and openCard relies on that.
void StandInOverlay::close()
{
    removeAllChildren();
    _kind = Kind::NONE;
    _card = nullptr;
    _dimmer = nullptr;
    _secondsLabel = nullptr;
    _replaySprite = nullptr;
    _replayFrames.clear();
    _secondsLeft = -1.0f;
}

Vec2 StandInOverlay::getCloseButtonCentre() const
{
    if (_card == nullptr) {
        return Vec2::ZERO;
    }
    // The button is a child of the card, so the card's corner is added: the centre lies (320, 54)
    // from it.
    return _card->getPosition() + Vec2(CARD_WIDTH / 2, CLOSE_MARGIN + CLOSE_HEIGHT / 2);
}

bool StandInOverlay::isOnCloseButton(const Vec2& point) const
{
    if (_card == nullptr) {
        return false;
    }
    const Vec2 centre = getCloseButtonCentre();
    return std::abs(point.x - centre.x) <= CLOSE_WIDTH / 2 && std::abs(point.y - centre.y) <= CLOSE_HEIGHT / 2;
}

void StandInOverlay::showSecondsLeft()
{
    if (_secondsLabel != nullptr) {
        // Rounds up, so 2.1 seconds left reads 3 and 0 appears only once the time is over.
        const int seconds = static_cast<int>(std::ceil(std::max(0.0f, _secondsLeft)));
        _secondsLabel->setString(std::to_string(seconds) + " " + _localize("TIME_UNIT_SEC"));
    }
}

void StandInOverlay::update(float dt)
{
    if (_secondsLeft < 0.0f) {
        return;
    }
    _secondsLeft -= dt;
    switch (_kind) {
    case Kind::NOTICE:
        if (_secondsLeft <= 0.0f) {
            close();
        }
        break;
    case Kind::AD:
        // The card goes with the ad's answer, not with its count.
        showSecondsLeft();
        // Holds the count at zero, as a negative value would mean that there is no countdown.
        _secondsLeft = std::max(0.0f, _secondsLeft);
        break;
    case Kind::REPLAY:
        // Catches up after a long frame: with 0.1 seconds a picture and 0.05 left, a dt of 0.2
        // gives -0.15, and two steps bring it to 0.05. Adding to the remainder instead of
        // restarting keeps the replay's speed steady. The index wraps to the first picture after
        // the last.
        while (_secondsLeft <= 0.0f && _replaySprite != nullptr) {
            _replayFrame = (_replayFrame + 1) % _replayFrames.size();
            _replayFrames[_replayFrame].unpackInto(_replaySprite->getTexture());
            _secondsLeft += _frameSeconds;
        }
        break;
    case Kind::NONE:
    case Kind::LIST:
        break;
    }
}

} // namespace platform
