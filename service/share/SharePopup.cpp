/*
 * Lays out a share popup and carries the chosen network's answer back to the caller. Creation
 * stores the content and callback, then places the preview and the target buttons, in one row or
 * in two columns. Each button carries its network as a tag, which the touch handler turns back
 * into the type to share with. An answer may arrive after the popup is gone, so each request holds
 * its own reference to a shared callback that the destructor empties.
 */
#include "service/share/SharePopup.h"

#include "app/common/AnalyticsUtil.h"
#include "app/common/WindowUtil.h"
#include "app/popup/PopupManager.h"
#include "core/bridge/SocialManager.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "ui/menu/Button.h"

#include <algorithm>
#include <new>

namespace {

constexpr int NEAR_FOUR_THREE = 3;
constexpr float COMPACT_TITLE_GAP = 27.5f;
constexpr float COMPACT_BUTTON_SPACE = 95.0f;
constexpr float COMPACT_BOTTOM_GAP = 30.0f;
constexpr float COMPACT_BUTTON_GAP = 30.0f;
constexpr float COMPACT_ROW_CENTRE = 60.0f;
constexpr float SIDE_TITLE_GAP = 85.5f;
constexpr float SIDE_SECOND_COLUMN = 95.0f;

bool isCompactTarget(zf::core::Social::Type type)
{
    return type == zf::core::Social::FACEBOOK || type == zf::core::Social::TWITTER ||
        type == zf::core::Social::SINA_WEIBO;
}

} // namespace

const std::vector<SharePopup::Target>& SharePopup::shareTargets()
{
    static const std::vector<Target> targets = {
        {zf::core::Social::TWITTER, "twitter.png"},
        {zf::core::Social::FACEBOOK, "facebook.png"},
        {zf::core::Social::LINE, "line.png"},
        {zf::core::Social::SINA_WEIBO, "weibo.png"},
        {zf::core::Social::GOOGLE_PLUS, "google_plus.png"},
        {zf::core::Social::USER_SELECT, "share_other.png"},
    };
    return targets;
}

SharePopup* SharePopup::create(const zf::core::ShareContent& content, platform::Node* preview,
                               const ResultCallback& callback, bool compact)
{
    auto* popup = new (std::nothrow) SharePopup();
    return platform::autoreleaseIfInitialized(
        popup, popup != nullptr && popup->initWithContent(content, preview, callback, compact));
}

SharePopup::~SharePopup()
{
    // Null when the base init failed before it was made. Emptying the function itself, not just
    // dropping this pointer, is what reaches the copies held by pending shares.
    if (liveCallback) {
        *liveCallback = nullptr;
    }
}

bool SharePopup::initWithContent(const zf::core::ShareContent& shared, platform::Node* preview,
                                 const ResultCallback& resultCallback, bool compact)
{
    if (!ClosablePopup::init(nullptr, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    content = shared;
    callback = resultCallback;
    liveCallback = std::make_shared<ResultCallback>(resultCallback);
    shownPreview = preview;
    // Judged by the preview's own size before a layout scales it, and settled before layOutSide
    // reads it. A width of exactly 600 keeps the normal layout.
    largeLayout = WindowUtil::getDAR() == NEAR_FOUR_THREE && preview != nullptr &&
        preview->getContentSize().width > LARGE_PREVIEW_WIDTH;
    if (compact) {
        layOutCompact(preview);
        return true;
    }
    return layOutSide(preview);
}

platform::MenuItem* SharePopup::createShareButton(const Target& target)
{
    Button* button = Button::create(platform::Sprite::createWithSpriteFrameName(target.frame),
                                    [this](platform::Ref* sender) { onTouchShareButton(sender); });
    if (button != nullptr) {
        button->setTag(target.type);
        shareButtons.push_back(button);
    }
    return button;
}

void SharePopup::layOutCompact(platform::Node* preview)
{
    const float titleHeight = titleLabel != nullptr ? titleLabel->getContentSize().height : 0.0f;
    if (preview != nullptr) {
        // What the title, the button row and the gaps leave: 347.5 less the title's height. With a
        // title 40 high that is 307.5, so a preview 615 high is halved, while one that fits keeps
        // its scale.
        const float space = CARD_HEIGHT - (titleHeight + COMPACT_TITLE_GAP + COMPACT_BUTTON_SPACE + COMPACT_BOTTOM_GAP);
        const float height = preview->getContentSize().height;
        if (height > space && height > 0.0f) {
            preview->setScale(space / height);
        }
        preview->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        preview->setPosition(platform::Vec2(CARD_WIDTH / 2, CARD_HEIGHT / 2));
        card->addChild(preview);
    }
    platform::Menu* buttons = platform::Menu::create();
    buttons->setContentSize(platform::Size());
    std::vector<platform::MenuItem*> row;
    for (const Target& target : shareTargets()) {
        if (isCompactTarget(target.type)) {
            if (platform::MenuItem* button = createShareButton(target)) {
                row.push_back(button);
            }
        }
    }
    // The row is measured first so that it can be centred whichever buttons were made. Three
    // buttons 80 wide take 240 + 60 = 300, so left starts at 310 and the centres fall at 350, 460
    // and 570.
    float rowWidth = 0.0f;
    for (platform::MenuItem* button : row) {
        rowWidth += button->getContentSize().width;
    }
    // size() is unsigned, so without the check an empty row would wrap round to a huge number of
    // gaps.
    rowWidth += COMPACT_BUTTON_GAP * static_cast<float>(row.empty() ? 0 : row.size() - 1);
    float left = CARD_WIDTH / 2 - rowWidth / 2;
    for (platform::MenuItem* button : row) {
        const float width = button->getContentSize().width;
        button->setPosition(platform::Vec2(left + width / 2, COMPACT_ROW_CENTRE));
        buttons->addChild(button);
        left += width + COMPACT_BUTTON_GAP;
    }
    buttons->setPosition(platform::Vec2());
    card->addChild(buttons);
}

bool SharePopup::layOutSide(platform::Node* preview)
{
    if (preview == nullptr) {
        return false;
    }
    const Layout layout =
        largeLayout ? Layout {60.0f, 35.0f, 130.0f, 0.0f, 10.0f} : Layout {25.0f, 25.0f, 100.0f, 15.0f, 0.0f};
    const float titleHeight = titleLabel != nullptr ? titleLabel->getContentSize().height : 0.0f;
    const float space = CARD_HEIGHT - titleHeight - SIDE_TITLE_GAP;
    const platform::Size size = preview->getContentSize();
    float scale = 1.0f;
    if (size.height > space && size.height > 0.0f) {
        scale = space / size.height;
        preview->setScale(scale);
    }
    const float shownWidth = size.width * scale;
    const float shownHeight = size.height * scale;
    // Preview, margin and button column are centred as one block. A 400 x 300 preview in the
    // normal layout gives left = (920 - 400 - 25 - 190) / 2 = 152.5 and bottom = 100 - 25 = 75,
    // and the buttons start at 577.5.
    const float left = (CARD_WIDTH - shownWidth - layout.margin - BUTTON_COLUMN_WIDTH) / 2;
    const float bottom = (CARD_HEIGHT - shownHeight) / 2 - layout.lowered;
    preview->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    preview->setPosition(platform::Vec2(left + shownWidth / 2, bottom + shownHeight / 2));
    card->addChild(preview);

    platform::Menu* buttons = platform::Menu::create();
    buttons->setContentSize(platform::Size(BUTTON_COLUMN_WIDTH, shownHeight));
    buttons->setAnchorPoint(platform::Vec2());
    buttons->setPosition(platform::Vec2(left + shownWidth + layout.margin, bottom));
    int index = 0;
    for (const Target& target : shareTargets()) {
        platform::MenuItem* button = createShareButton(target);
        if (button == nullptr) {
            // The index stands still, so the next button takes this place and no hole is left.
            continue;
        }
        const platform::Size own = button->getContentSize();
        // Even indexes go left and odd ones right, with rows counted down from the preview's top.
        // Beside a preview 300 high in the normal layout, an 80 x 80 button at index 3 gets x = 95
        // + 40 = 135 and y = 300 - 40 - 100 - 15 = 145.
        const float x = index % 2 == 1 ? SIDE_SECOND_COLUMN + layout.columnOffset + own.width / 2
                                       : -layout.columnOffset + own.width / 2;
        const float y =
            shownHeight - own.height / 2 - static_cast<float>(index / 2) * layout.rowStep - layout.topOffset;
        button->setPosition(platform::Vec2(x, y));
        buttons->addChild(button);
        ++index;
    }
    card->addChild(buttons);
    return true;
}

void SharePopup::setTitle(const std::string& text)
{
    if (titleLabel != nullptr) {
        titleLabel->setString(text);
    }
}

void SharePopup::onTouchShareButton(platform::Ref* sender)
{
    auto* button = dynamic_cast<platform::Node*>(sender);
    if (button == nullptr) {
        return;
    }
    const auto type = static_cast<zf::core::Social::Type>(button->getTag());
    // The answer holds this copy because the popup may be deleted by then. It tests the callback
    // first, and uses the popup only as an address to look up among the open ones.
    const std::shared_ptr<ResultCallback> live = liveCallback;
    zf::core::SocialManager::getInstance()->share(type, content, [this, live](zf::core::Social::ShareResult result) {
        // Only while the popup is open: a closed one may still be on its way out.
        const bool open = *live && PopupManager::getInstance()->getOpenPopups().contains(this);
        // The cast holds only while both enums give these three results the same numbers; values
        // outside the range are dropped.
        if (open && result >= zf::core::Social::HANDED_OVER && result <= zf::core::Social::FAILED) {
            (*live)(static_cast<ShareResult>(result));
        }
    });
    // Sent for the tap, whatever the share's answer turns out to be.
    AnalyticsUtil::sendEvent(type);
}

void SharePopup::onTouchButton(platform::Ref* sender)
{
    // The callback or the base's handling may drop the last other reference to the popup; this one
    // keeps it alive until both are done. The callback hears CLOSED before the base handles the
    // touch.
    retain();
    if (callback) {
        callback(CLOSED);
    }
    ClosablePopup::onTouchButton(sender);
    release();
}
