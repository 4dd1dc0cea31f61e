/*
 * Builds the detail card of one user-made stage and reports what the player touches. create picks
 * the variant, whose initWithStage runs the one here and then adds its button row. The set-up
 * stores the stage first, then places the stage card, the statistics on it, the builder beside it
 * and, for a connected player, the review board. Later parts are placed from earlier ones, so the
 * order is fixed. Touches end in the owner's callback with the stage, a choice and a state.
 */
#include "craft/play/CraftStageDetailPopup.h"

#include "app/common/LocalizeManager.h"
#include "app/common/PercentUtil.h"
#include "app/common/SpriteFrameManager.h"
#include "app/common/StringUtil.h"
#include "core/PointUtils.h"
#include "core/bridge/GamePlatformManager.h"
#include "core/localize/LabelUtils.h"
#include "craft/play/CraftPopupParts.h"
#include "craft/play/CraftReviewBoard.h"
#include "craft/play/CraftStageDetailBeginPopup.h"
#include "craft/play/CraftStageDetailEndPopup.h"
#include "menu/profile/ProfilePicture.h"
#include "platform/render/LayerColor.h"
#include "platform/render/NineSliceSprite.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "player/data/UserDataManager.h"
#include "ui/AlignedNode.h"
#include "ui/CountryFlag.h"
#include "ui/LevelCard.h"
#include "ui/menu/Button.h"
#include "ui/menu/HorizontalMenu.h"
#include "ui/menu/RoundButton.h"

#include <algorithm>
#include <map>

using zf::core::PointUtils;

namespace {
const platform::Color3B TEXT_COLOR(69, 69, 69);
const platform::Color3B REPORT_COLOR(0, 0, 0);
const platform::Color3B REPORTED_COLOR(255, 0, 0);
constexpr std::uint8_t BADGE_OPACITY = 128;
constexpr float CARD_LEFT = 80.0f;
constexpr float CARD_RAISE = 8.0f;
constexpr float BADGE_GAP = 5.0f;
constexpr float BADGE_INSET = 10.0f;
constexpr float RATE_FONT_SIZE = 30.0f;
constexpr float COUNTS_FONT_SIZE = 20.0f;
constexpr float NAME_FONT_SIZE = 30.0f;
constexpr int ROW_SPACING = 10;
constexpr float BUILDER_ROW_RIGHT = 70.0f;
constexpr float BUILDER_ROW_DOWN = 50.0f;
constexpr float PICTURE_BOX = 150.0f;
constexpr float PICTURE_BOX_RIGHT = 40.0f;
constexpr float PICTURE_BOX_DOWN = 85.0f;
constexpr float INFO_MARK_OUT = 10.0f;
constexpr float INFO_MARK_DOWN = 5.0f;
constexpr int INFO_MARK_Z = 2;
const platform::Rect REPORT_INSETS(8.0f, 8.0f, 16.0f, 16.0f);
const platform::Size REPORT_SIZE(66.0f, 55.0f);
constexpr float REPORT_GAP = 20.0f;
constexpr float BOARD_LEFT_OF_BOX = 130.0f;
constexpr float BOARD_BELOW_BOX = 100.0f;

// Keeps a negative count off the card: -3 is shown as 0, while 12 stays 12.
int shownCount(int count)
{
    return std::max(count, 0);
}

// The length of the UTF-8 sequence that starts with the byte; a byte that starts none
// is a character of its own.
std::size_t sequenceLength(const std::string& text, std::size_t at)
{
    // Read as unsigned because plain char may be signed; a lead byte such as 0xE3 would then be
    // negative and pass for a one-byte character.
    const auto lead = static_cast<unsigned char>(text[at]);
    // The top bits of the first byte give the length: 0xE3 >> 4 is 0xE, so three bytes follow as
    // one character. A continuation byte such as 0x81 matches no pattern and counts as one.
    const std::size_t length = lead < 0x80 ? 1
        : (lead >> 5) == 0x6               ? 2
        : (lead >> 4) == 0xE               ? 3
        : (lead >> 3) == 0x1E              ? 4
                                           : 1;
    // A sequence cut off by the end of the text counts as one byte, so the result never leads past
    // the end.
    if (at + length > text.size()) {
        return 1;
    }
    // Continuation bytes start with the bits 10, so shifting by 6 has to give 2. If one does not,
    // only the first byte is consumed and the next call starts at the byte after it.
    for (std::size_t next = at + 1; next < at + length; ++next) {
        if ((static_cast<unsigned char>(text[next]) >> 6) != 0x2) {
            return 1;
        }
    }
    return length;
}

// At most the given number of characters, "..." added when the name was longer.
std::string shortName(const std::string& name, int characters)
{
    std::size_t at = 0;
    // Counts characters, not bytes, so the cut never splits a valid sequence. A name of three
    // 3-byte characters with a limit of 2 stops at byte 6 and becomes those two characters plus
    // "...".
    for (int counted = 0; at < name.size() && counted < characters; ++counted) {
        at += sequenceLength(name, at);
    }
    // Text left over after the count means the name was too long; a name of exactly the limit ends
    // at its size and is returned whole.
    return at < name.size() ? name.substr(0, at) + "..." : name;
}

platform::Label* createText(const std::string& text, float fontSize)
{
    return zf::core::LabelUtils::createLabel(text, fontSize, TEXT_COLOR);
}
} // namespace

CraftStageDetailPopup* CraftStageDetailPopup::create(Type type, const stage::remote::Information& stage,
                                                     const ChoiceCallback& callback)
{
    using Creator = CraftStageDetailPopup* (*)(const stage::remote::Information&, const ChoiceCallback&);
    // Built once, on the first call. The lambdas name the base pointer as their return type
    // because a function returning the derived pointer would not convert to Creator.
    static const std::map<Type, Creator> creators = {
        {BEGIN,
         [](const stage::remote::Information& s, const ChoiceCallback& c) -> CraftStageDetailPopup* {
             return CraftStageDetailBeginPopup::create(s, c);
         }},
        {END,
         [](const stage::remote::Information& s, const ChoiceCallback& c) -> CraftStageDetailPopup* {
             return CraftStageDetailEndPopup::create(s, c);
         }},
    };
    const auto found = creators.find(type);
    // A type that is not in the table gives null.
    return found == creators.end() ? nullptr : found->second(stage, callback);
}

// The frames are added before initWithStage asks for any sprite. The destructor removes them, so
// the pair matches even for a popup whose set-up fails.
CraftStageDetailPopup::CraftStageDetailPopup()
{
    SpriteFrameManager::getInstance()->addSpriteFrames(sprite::STAGE_INFO);
}

CraftStageDetailPopup::~CraftStageDetailPopup()
{
    SpriteFrameManager::getInstance()->removeSpriteFrames(sprite::STAGE_INFO);
}

bool CraftStageDetailPopup::initWithStage(const stage::remote::Information& stage, const ChoiceCallback& callback)
{
    if (!ClosablePopup::init(nullptr, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    // Stored before any part is built, because the methods below read _stage and the button
    // handlers copy it.
    _stage = stage;
    _onChoice = callback;
    const bool signedIn = zf::core::GamePlatformManager::getInstance()->isConnected();

    // A stage that cannot be built shows no card; the rest of the popup still works.
    _stageCard = LevelCard::create(_stage.structure, LevelCard::DETAIL);
    if (_stageCard != nullptr) {
        _stageCard->setPosition(PointUtils::pointToParent(_stageCard, card, PointUtils::HPos::LEFT,
                                                          PointUtils::VPos::CENTER,
                                                          PointUtils::Margin(CARD_LEFT, 0.0f)) +
                                platform::Vec2(0.0f, CARD_RAISE));
        card->addChild(_stageCard);
    }
    // addStats hangs its badge on the stage card, and addReviewBoard measures from the picture
    // menu that addBuilder leaves behind, so the board has to come last. Without a connection
    // there is no board, and with it no like, favourite or report button.
    if (!addStats() || !addBuilder() || (signedIn && !addReviewBoard())) {
        return false;
    }
    if (closeButton != nullptr) {
        // onTouchButton reads the choice back from this tag.
        closeButton->setTag(CLOSE);
    }
    return true;
}

bool CraftStageDetailPopup::addStats()
{
    const int success = shownCount(_stage.successCount);
    const int challenge = shownCount(_stage.challengeCount);
    _rateLabel = createText(PercentUtil::calculatePercentage(success, challenge), RATE_FONT_SIZE);
    // With 12 clears in 40 tries this reads "( 12 / 40 )".
    _countsLabel = createText("( " + StringUtil::addComma(success) + " / " + StringUtil::addComma(challenge) + " )",
                              COUNTS_FONT_SIZE);
    platform::NineSliceSprite* badge = platform::NineSliceSprite::createWithSpriteFrameName("card_count_back.png");
    platform::Sprite* icon = platform::Sprite::createWithSpriteFrameName("stageplay_check_icon.png");
    if (_rateLabel == nullptr || _countsLabel == nullptr) {
        return false;
    }
    // The badge needs both sprites and a stage card to sit on. Lacking any of them, the popup goes
    // on without the statistics, whereas a missing label above fails the set-up.
    if (badge == nullptr || icon == nullptr || _stageCard == nullptr) {
        return true;
    }
    const platform::Size iconSize = icon->getContentSize();
    // An icon 30 wide and 28 high with labels of 60 and 90 gives 30 + 60 + 90 + 6 * 5 = 210 by 33.
    // Three of the gaps stand before the icon and the two labels; the other three stay free at the
    // right end.
    badge->setPreferredSize(platform::Size(iconSize.width + _rateLabel->getContentSize().width +
                                               _countsLabel->getContentSize().width + 6.0f * BADGE_GAP,
                                           iconSize.height + BADGE_GAP));
    icon->setPosition(PointUtils::pointToParent(icon, badge, PointUtils::HPos::LEFT, PointUtils::VPos::CENTER,
                                                PointUtils::Margin(BADGE_GAP, 0.0f)));
    badge->addChild(icon);
    // Each label is placed from the part before it, so the order icon, rate, counts has to be
    // kept.
    _rateLabel->setPosition(PointUtils::pointToSibling(_rateLabel, icon, PointUtils::HPos::OUTSIDE_RIGHT,
                                                       PointUtils::VPos::CENTER, PointUtils::Margin(BADGE_GAP, 0.0f)));
    badge->addChild(_rateLabel);
    _countsLabel->setPosition(PointUtils::pointToSibling(_countsLabel, _rateLabel, PointUtils::HPos::OUTSIDE_RIGHT,
                                                         PointUtils::VPos::CENTER,
                                                         PointUtils::Margin(BADGE_GAP, 0.0f)));
    badge->addChild(_countsLabel);
    badge->setColor(platform::Color3B::WHITE);
    badge->setOpacity(BADGE_OPACITY);
    badge->setPosition(PointUtils::pointToParent(badge, _stageCard, PointUtils::HPos::LEFT, PointUtils::VPos::TOP,
                                                 PointUtils::Margin(BADGE_INSET)));
    _stageCard->addChild(badge);
    return true;
}

bool CraftStageDetailPopup::addBuilder()
{
    const player::Information& builder = _stage.user;
    AlignedNode* row = AlignedNode::create(AlignedNode::ROW, ROW_SPACING);
    _nameLabel = createText(shortName(builder.name, NAME_LENGTH), NAME_FONT_SIZE);
    AlignedNode* column = AlignedNode::create(AlignedNode::COLUMN, ROW_SPACING);
    ProfilePicture* picture =
        ProfilePicture::create(builder.userId, ProfilePicture::DEFAULT, ProfilePicture::SIZE_150, true);
    platform::Menu* pictureMenu = platform::Menu::create();
    if (row == nullptr || _nameLabel == nullptr || column == nullptr || picture == nullptr || pictureMenu == nullptr) {
        return false;
    }
    // The row grows right and up from an origin placed while it is empty.
    row->setAnchorPoint(platform::Vec2::ZERO);
    // Without a stage card the row is placed from the popup's left margin and half its height: x
    // is then 80 + 70 = 150.
    const float cardRight = _stageCard != nullptr ? _stageCard->getBoundingBox().getMaxX() : CARD_LEFT;
    const float cardTop = _stageCard != nullptr ? _stageCard->getBoundingBox().getMaxY() : CARD_HEIGHT / 2.0f;
    row->setPosition(platform::Vec2(cardRight + BUILDER_ROW_RIGHT, cardTop - BUILDER_ROW_DOWN));
    card->addChild(row);
    // Added before the name so that it comes first in the row; if no flag can be made, the name
    // stands alone.
    if (CountryFlag* flag = CountryFlag::create(builder.countryCode, CountryFlag::MEDIUM)) {
        row->addChild(flag);
    }
    row->addChild(_nameLabel);

    column->addChild(picture);
    if (platform::Sprite* info = platform::Sprite::createWithSpriteFrameName("pic_info.png")) {
        // The negative margins push the mark beyond the picture's lower right corner, 10 sideways
        // and 5 down.
        info->setPosition(PointUtils::pointToParent(info, picture, PointUtils::HPos::RIGHT, PointUtils::VPos::BOTTOM,
                                                    PointUtils::Margin(-INFO_MARK_OUT, -INFO_MARK_DOWN)));
        picture->addChild(info, INFO_MARK_Z);
    }
    // The handler carries its own copy, so it reports the stage as it was when the button was
    // built.
    const stage::remote::Information shown = _stage;
    _builderButton = Button::create(column, [this, shown](platform::Ref*) {
        if (_onChoice) {
            _onChoice(this, shown, BUILDER, BUTTON_STATE);
        }
    });
    if (_builderButton == nullptr) {
        return false;
    }
    _builderButton->setPosition(platform::Vec2::ZERO);
    pictureMenu->addChild(_builderButton);
    // The menu gets a box of its own size, since the position below is worked out from it: 40 from
    // the card's right edge and 85 from its top.
    pictureMenu->setContentSize(platform::Size(PICTURE_BOX, PICTURE_BOX));
    pictureMenu->setPosition(PointUtils::pointToParent(pictureMenu, card, PointUtils::HPos::RIGHT,
                                                       PointUtils::VPos::TOP,
                                                       PointUtils::Margin(PICTURE_BOX_RIGHT, PICTURE_BOX_DOWN)));
    card->addChild(pictureMenu);
    // Kept because addReviewBoard takes its position from this box.
    _pictureMenu = pictureMenu;
    return true;
}

bool CraftStageDetailPopup::addReviewBoard()
{
    _reviewBoard = CraftReviewBoard::create(
        _stage, [this](craft::review::Type type, toggle::state state) { onReviewStateChanged(type, state); });
    if (_reviewBoard == nullptr) {
        return false;
    }
    // The report button is left out on the player's own stage; the board then holds just the two
    // toggles.
    if (UserDataManager::getInstance()->getId() != _stage.user.userId) {
        platform::NineSliceSprite* face =
            platform::NineSliceSprite::createWithSpriteFrameName("card_count_back.png", REPORT_INSETS);
        _reportIcon = platform::Sprite::createWithSpriteFrameName("stage_info_report.png");
        if (face == nullptr || _reportIcon == nullptr) {
            return false;
        }
        face->setPreferredSize(REPORT_SIZE);
        _reportIcon->setColor(REPORT_COLOR);
        _reportIcon->setPosition(
            PointUtils::pointToParent(_reportIcon, face, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
        face->addChild(_reportIcon);
        // The button has no state to switch, so it reports a fixed FIRST with each touch.
        _reportButton = Button::create(face, [this](platform::Ref*) { report(REPORT, toggle::FIRST); });
        if (_reportButton == nullptr) {
            return false;
        }
        platform::Menu* boardMenu = _reviewBoard->getMenu();
        const platform::Size boardSize = _reviewBoard->getContentSize();
        // Only the board grows, not its menu: a board of 176 with a button of 66 becomes 176 + 20
        // + 66 = 262. The button is placed outside the menu's right edge, which puts it in the
        // added width.
        _reviewBoard->setContentSize(
            platform::Size(boardSize.width + REPORT_GAP + _reportButton->getContentSize().width, boardSize.height));
        _reportButton->setPosition(PointUtils::pointToParent(_reportButton, boardMenu, PointUtils::HPos::OUTSIDE_RIGHT,
                                                             PointUtils::VPos::CENTER,
                                                             PointUtils::Margin(REPORT_GAP, 0.0f)));
        boardMenu->addChild(_reportButton);
    }
    const platform::Rect box = _pictureMenu->getBoundingBox();
    // Anchored at its top left corner, so the board's width, with or without the report button,
    // does not shift its start: 130 left of the picture box and 100 below it.
    _reviewBoard->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    _reviewBoard->setPosition(platform::Vec2(box.getMinX() - BOARD_LEFT_OF_BOX, box.getMinY() - BOARD_BELOW_BOX));
    card->addChild(_reviewBoard);
    return true;
}

bool CraftStageDetailPopup::addButtonRow(const std::vector<std::pair<Choice, platform::Color3B>>& buttons)
{
    HorizontalMenu* row = HorizontalMenu::create(CraftPopupParts::BUTTON_SPACING);
    if (row == nullptr) {
        return false;
    }
    LocalizeManager* texts = LocalizeManager::getInstance();
    for (const auto& [choice, color] : buttons) {
        // Any choice other than PLAY gets the SHARE text here and is stored as the share button
        // below, so a row can offer just these two.
        const std::string key = getLocalizeKeyPrefix() + (choice == PLAY ? "PLAY" : "SHARE");
        const stage::remote::Information shown = _stage;
        // A plain copy for the handler, because before C++20 a lambda cannot capture a structured
        // binding.
        const Choice reported = choice;
        RoundButton* button =
            CraftPopupParts::createButton(texts->localize(key), color, [this, shown, reported](platform::Ref*) {
                if (_onChoice) {
                    _onChoice(this, shown, reported, BUTTON_STATE);
                }
            });
        if (button == nullptr) {
            return false;
        }
        (choice == PLAY ? _playButton : _shareButton) = button;
        row->add(button);
    }
    // Placed once the buttons are in, since centring depends on the row's width.
    row->setPosition(PointUtils::pointToParent(row, card, PointUtils::HPos::CENTER, PointUtils::VPos::BOTTOM,
                                               PointUtils::Margin(0.0f, CraftPopupParts::ROW_BOTTOM_MARGIN)));
    card->addChild(row);
    return true;
}

// The flag is set even when there is no icon to colour, as on the player's own stage or without a
// connection.
void CraftStageDetailPopup::setDidReported()
{
    _reported = true;
    if (_reportIcon != nullptr) {
        _reportIcon->setColor(REPORTED_COLOR);
    }
}

// Translates the board's type into the popup's own choice; a type other than these two is dropped.
void CraftStageDetailPopup::onReviewStateChanged(craft::review::Type type, toggle::state state)
{
    if (type == craft::review::LIKE) {
        report(LIKE, state);
    } else if (type == craft::review::FAVORITE) {
        report(FAVORITE, state);
    }
}

void CraftStageDetailPopup::onTouchButton(platform::Ref* sender)
{
    const auto* node = dynamic_cast<platform::Node*>(sender);
    // A sender that is not a node has no tag and counts as CLOSE.
    const Choice choice = node != nullptr ? static_cast<Choice>(node->getTag()) : CLOSE;
    report(choice, BUTTON_STATE);
    // Switching the menu off after a close keeps a second touch from reporting it again. The
    // owner's callback has to leave the popup alive, because menu is read after it returns.
    if (choice == CLOSE && menu != nullptr) {
        menu->setEnabled(false);
    }
}

// The way out for close, like, favourite and report, which pass the current _stage. The builder,
// share and play handlers call _onChoice themselves with the copy they hold.
void CraftStageDetailPopup::report(Choice choice, toggle::state state)
{
    if (_onChoice) {
        _onChoice(this, _stage, choice, state);
    }
}
