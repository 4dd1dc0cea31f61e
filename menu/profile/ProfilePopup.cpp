/*
 * Shows one of two faces on the same card: an invitation to connect, or the player's profile with
 * picture, flag, name and six figures. Both are built into a content node and a menu that
 * clearFace empties first, so one face can replace the other while the popup is open. A new name
 * or country goes to the user service, and the stored data changes only when it answers; the
 * widgets then read from UserDataManager. Answers may come after the popup has closed, so the
 * requests hold it alive and their callbacks ask isOpen before they touch widgets.
 */
#include "menu/profile/ProfilePopup.h"

#include "app/common/LocalizeManager.h"
#include "app/common/SpriteFrameManager.h"
#include "app/common/UserDefaultUtil.h"
#include "app/popup/ErrorPopup.h"
#include "app/popup/PopupManager.h"
#include "core/PointUtils.h"
#include "core/StringUtils.h"
#include "core/bridge/GamePlatformManager.h"
#include "core/bridge/ImagePickerUtil.h"
#include "core/localize/LabelUtils.h"
#include "core/web/NetworkManager.h"
#include "game/area/LevelManager.h"
#include "menu/PopupButton.h"
#include "menu/profile/CountrySelectPopup.h"
#include "menu/profile/ProfilePicture.h"
#include "pen/PenFactory.h"
#include "platform/render/LayerColor.h"
#include "platform/render/NineSliceSprite.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Menu.h"
#include "player/data/UserDataManager.h"
#include "player/web/ServiceUserUpdateRequest.h"
#include "player/web/ServiceUserUpdateResponse.h"
#include "player/web/UserService.h"
#include "service/AchievementUtil.h"
#include "service/GamePlatformUtil.h"
#include "service/cloud/AWSUtil.h"
#include "ui/CountryFlag.h"
#include "ui/RoundFrame.h"
#include "ui/loading/LoadingManager.h"
#include "ui/menu/Button.h"
#include "ui/menu/RoundButton.h"

#include <map>
#include <memory>
#include <new>

using zf::core::PointUtils;

namespace {

const platform::Size CARD_SIZE(920, 500);
const platform::Color3B TEXT_COLOR(69, 69, 69);
const platform::Color4B UNDERLINE_COLOR(220, 220, 220, 255);
const platform::Color3B TILE_COLOR(242, 242, 242);
const platform::Color3B EDIT_ICON_COLOR(166, 166, 166);
const platform::Size NAME_BOX_SIZE(480, 60);
const platform::Size TILE_SIZE(232, 70);
constexpr const char* PLATFORM_WORD = "android";
constexpr float NAME_FONT_SIZE = 28.0f;
constexpr float TILE_FONT_SIZE = 30.0f;
constexpr float URGE_FONT_SIZE = 35.0f;
constexpr float BENEFIT_FONT_SIZE = 20.0f;
constexpr float CONNECT_BOTTOM = 30.0f;
constexpr float BENEFIT_GAP = 30.0f;
constexpr float URGE_GAP = 10.0f;
constexpr float ICON_GAP = 20.0f;
constexpr float CORNER_GAP = 20.0f;
// The header offsets count from the card's left and top edges. Since y grows upwards, the top one
// is subtracted from the card height: 500 - 100 puts the header's upper edge at 400.
constexpr float HEADER_LEFT = 130.0f;
constexpr float HEADER_TOP = 100.0f;
constexpr float FLAG_GAP = 10.0f;
constexpr float FLAG_LEFT_GAP = 50.0f;
constexpr float PICTURE_SIZE = 150.0f;
constexpr float EDIT_ICON_GAP = 12.0f;
constexpr float CAMERA_RIGHT_OVERHANG = 16.0f;
constexpr float CAMERA_BOTTOM_OVERHANG = 8.0f;
constexpr float TILE_ICON_INSET = 10.0f;
constexpr float TILES_BOTTOM = 50.0f;
// The steps are tile size plus gap, 232 + 8 across and 70 + 20 down. The same gaps appear as 8 and
// 20 in showProfileContent, so they must change together.
constexpr float TILE_COLUMN_STEP = 240.0f;
constexpr float TILE_ROW_STEP = 90.0f;
constexpr int TILE_COLUMNS = 3;
// Each index below this count is cast to an Item and looked up with at(), which throws for a
// missing key, so itemIcons needs an entry for every one.
constexpr int TILE_COUNT = 6;

// The map is built on the first call and shared by later ones.
const std::map<ProfilePopup::Item, const char*>& itemIcons()
{
    static const std::map<ProfilePopup::Item, const char*> icons = {
        {ProfilePopup::COIN, "profile_coin.png"},         {ProfilePopup::CLEARED_STAGES, "profile_clear.png"},
        {ProfilePopup::STANDARD_PENS, "profile_pen.png"}, {ProfilePopup::SPECIAL_PENS, "profile_pen_special.png"},
        {ProfilePopup::PLAYS, "profile_replay.png"},      {ProfilePopup::PUBLISHED_STAGES, "profile_build.png"},
    };
    return icons;
}

std::string localize(const std::string& key)
{
    return LocalizeManager::getInstance()->localize(key);
}

} // namespace

ProfilePopup* ProfilePopup::create(const Callback& callback)
{
    auto* popup = new (std::nothrow) ProfilePopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
}

ProfilePopup::~ProfilePopup()
{
    // Pairs with the load at the start of initWithCallback, which comes before any step that can
    // fail, so a popup whose set-up broke off removes only what it had added.
    SpriteFrameManager::getInstance()->removeSpriteFrames(sprite::Type::COUNTRIES);
}

bool ProfilePopup::initWithCallback(const Callback& callback)
{
    SpriteFrameManager::getInstance()->addSpriteFrames(sprite::Type::COUNTRIES);
    if (!ClosablePopup::init(callback, CARD_SIZE)) {
        return false;
    }
    _contentNode = platform::Node::create();
    _profileMenu = platform::Menu::create();
    if (_contentNode == nullptr || _profileMenu == nullptr) {
        return false;
    }
    // The cast gives both elements of the list one type, without which the loop does not compile.
    // Equal size, anchor and position make coordinates in either layer the same as the card's, so
    // a widget in one can be placed from a widget in the other.
    for (platform::Node* layer : {_contentNode, static_cast<platform::Node*>(_profileMenu)}) {
        layer->setContentSize(CARD_SIZE);
        layer->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
        layer->setPosition(platform::Vec2(0.0f, 0.0f));
        card->addChild(layer);
    }
    // Asked once, at opening; a connection made from the popup switches the face through
    // onConnectTouched.
    if (zf::core::GamePlatformManager::getInstance()->isConnected()) {
        showProfile();
    } else {
        showConnectMessages();
    }
    return true;
}

std::string ProfilePopup::itemText(Item item)
{
    switch (item) {
    case COIN:
        return std::to_string(UserDataManager::getInstance()->getCoin());
    case CLEARED_STAGES:
        return "   " + std::to_string(LevelManager::getInstance()->countClearedStage()) + "/" +
            std::to_string(LevelManager::getAllStageNum());
    case STANDARD_PENS:
        // Owned and total, such as "2/5"; the special pens below show the owned number alone.
        return std::to_string(PenFactory::getOwnStandardCategorySize()) + "/" +
            std::to_string(PenFactory::getStandardCategorySize());
    case SPECIAL_PENS:
        return std::to_string(PenFactory::getOwnSpecialCategorySize());
    case PLAYS:
        return std::to_string(UserDefaultUtil::getTotalPlayCount());
    case PUBLISHED_STAGES: {
        const int published = UserDataManager::getInstance()->getUserData()->getPublishingStageCount();
        // A negative count is shown as "-", while 0 is a real count and shows as "0".
        return published >= 0 ? std::to_string(published) : "-";
    }
    }
    // Reached only by a value that is none of the cases above.
    return std::string();
}

std::string ProfilePopup::displayName(const std::string& name)
{
    // The first NAME_LENGTH characters, the suffix after them.
    if (zf::core::StringUtils::lengthOfUTF8String(name) <= NAME_LENGTH) {
        return name;
    }
    // Cutting by characters rather than bytes keeps a multi-byte letter whole. The result is
    // longer than NAME_LENGTH by the suffix, and editBoxReturn compares with this same form.
    return zf::core::StringUtils::subStrUTF8String(name, 0, NAME_LENGTH) + NAME_SUFFIX;
}

// Needs both layers to exist, which initWithCallback checks before it shows a face.
void ProfilePopup::clearFace()
{
    _contentNode->removeAllChildren();
    _profileMenu->removeAllChildren();
    // The widgets went with their parents, so the pointers are cleared; the callbacks and the edit
    // box handlers test them for null before use.
    _nameEditBox = nullptr;
    _editIcon = nullptr;
    _countryFlag = nullptr;
    _profilePicture = nullptr;
    _connectButton = nullptr;
    _cameraButton = nullptr;
}

void ProfilePopup::showConnectMessages()
{
    clearFace();
    _connectButton = PopupButton::create("PROFILE_POPUP_CONNECT_GAME_PLATFORM", allowColor,
                                         [this](platform::Ref*) { onConnectTouched(); });
    // The face is stacked upwards from the button, so without it the rest has nothing to stand on.
    if (_connectButton == nullptr) {
        return;
    }
    _connectButton->setPosition(PointUtils::pointToParent(_connectButton, _profileMenu, PointUtils::HPos::CENTER,
                                                          PointUtils::VPos::BOTTOM,
                                                          PointUtils::Margin(CONNECT_BOTTOM)));
    _profileMenu->addChild(_connectButton);
    platform::Label* benefit = zf::core::LabelUtils::createLabel(
        localize("PROFILE_POPUP_ANDROID_GAME_PLATFORM_BENEFIT"), BENEFIT_FONT_SIZE, TEXT_COLOR);
    platform::Label* urge = zf::core::LabelUtils::createLabel(
        localize("PROFILE_POPUP_ANDROID_URGE_CONNECT_GAME_PLATFORM"), URGE_FONT_SIZE, TEXT_COLOR);
    platform::Sprite* icon =
        platform::Sprite::createWithSpriteFrameName(std::string(PLATFORM_WORD) + "_game_platform.png");
    // Both texts are needed, as each carries the next element; the icon is the top of the stack
    // and may be missing.
    if (benefit == nullptr || urge == nullptr) {
        return;
    }
    // From here up the gaps are 30 to the benefit line, 10 to the invitation and 20 to the icon.
    // Button and text have different parents, which works because the two layers share their
    // coordinates.
    benefit->setPosition(PointUtils::pointToSibling(benefit, _connectButton, PointUtils::HPos::CENTER,
                                                    PointUtils::VPos::OUTSIDE_TOP, PointUtils::Margin(BENEFIT_GAP)));
    _contentNode->addChild(benefit);
    urge->setPosition(PointUtils::pointToSibling(urge, benefit, PointUtils::HPos::CENTER, PointUtils::VPos::OUTSIDE_TOP,
                                                 PointUtils::Margin(URGE_GAP)));
    _contentNode->addChild(urge);
    if (icon != nullptr) {
        icon->setPosition(PointUtils::pointToSibling(icon, urge, PointUtils::HPos::CENTER,
                                                     PointUtils::VPos::OUTSIDE_TOP, PointUtils::Margin(ICON_GAP)));
        _contentNode->addChild(icon);
    }
}

void ProfilePopup::onConnectTouched()
{
    // Held by the callbacks until the answers, which may come after the popup closed.
    const std::shared_ptr<ProfilePopup> self = platform::retainedHandle(this);
    GamePlatformUtil::connect([self](bool connected) {
        // Without a connection the invitation stays as it is.
        if (!connected) {
            return;
        }
        // The profile waits for the sync, so that its figures are read after the user data had its
        // chance to update.
        UserDataManager::getInstance()->syncUserData([self](bool synced) {
            if (!synced) {
                AchievementUtil::checkAchievementAreaAllClear();
                AchievementUtil::reportStageClear();
            }
            // Signed in: the profile shows whatever the sync answered.
            if (self->isOpen()) {
                // Rebuilds from clearFace, which also takes the connect button away. A popup that
                // closed meanwhile is still alive through the handle but gets no new widgets.
                self->showProfile();
            }
        });
    });
}

void ProfilePopup::showProfile()
{
    clearFace();
    platform::Sprite* face =
        platform::Sprite::createWithSpriteFrameName(std::string(PLATFORM_WORD) + "_game_platform_medium.png");
    // Missing art costs only the achievements button; header and tiles follow in any case.
    if (face != nullptr) {
        Button* achievements = Button::create(
            face, [](platform::Ref*) { zf::core::GamePlatformManager::getInstance()->showAchievements(); });
        if (achievements != nullptr) {
            const platform::Size size = achievements->getContentSize();
            // The position is that of the button's centre, hence the half sizes: a button of 80 by
            // 80 lands at x 920 - 40 - 20 = 860 and y 40 + 20 = 60.
            achievements->setPosition(
                platform::Vec2(CARD_SIZE.width - size.width / 2.0f - CORNER_GAP, size.height / 2.0f + CORNER_GAP));
            _profileMenu->addChild(achievements);
        }
    }
    showProfileHeader();
    showProfileContent();
}

void ProfilePopup::showProfileHeader()
{
    showProfilePicture();
    if (Button* camera = Button::create(platform::Sprite::createWithSpriteFrameName("profile_camera_icon.png"),
                                        [this](platform::Ref* sender) { onTouchCameraButton(sender); })) {
        camera->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
        // With the lower right corner as anchor this gives x 130 + 150 + 16 = 296 and y 500 - 100
        // - 150 - 8 = 242, so the icon hangs over the corner of a 150-point picture at (280, 250).
        camera->setPosition(platform::Vec2(HEADER_LEFT + PICTURE_SIZE + CAMERA_RIGHT_OVERHANG,
                                           CARD_SIZE.height - HEADER_TOP - PICTURE_SIZE - CAMERA_BOTTOM_OVERHANG));
        _profileMenu->addChild(camera);
        _cameraButton = camera;
    }
    // The close button stays above the content.
    menu->setLocalZOrder(2);
    _countryFlag = CountryFlag::create(UserDataManager::getInstance()->getCountryCode(), CountryFlag::MEDIUM);
    Button* flagButton = _countryFlag == nullptr
        ? nullptr
        : Button::create(_countryFlag, [this](platform::Ref* sender) { onTouchFlagButton(sender); });
    // The name box takes its place from the flag button, so the header ends here without one.
    if (flagButton == nullptr) {
        return;
    }
    flagButton->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    // The upper left corner lands at x 130 + 150 + 50 = 330 and y 500 - 100 - 10 = 390.
    flagButton->setPosition(
        platform::Vec2(HEADER_LEFT + PICTURE_SIZE + FLAG_LEFT_GAP, CARD_SIZE.height - HEADER_TOP - FLAG_GAP));
    _profileMenu->addChild(flagButton);

    const std::string name = displayName(UserDataManager::getInstance()->getName());
    // Only the 30 by 30 middle that starts 15 points in is stretched in both directions, so the
    // corners keep their shape at the size of the name box.
    platform::NineSliceSprite* background =
        platform::NineSliceSprite::createWithSpriteFrameName("corner.png", platform::Rect(15, 15, 30, 30));
    _nameEditBox = background == nullptr ? nullptr : platform::EditBox::create(NAME_BOX_SIZE, background);
    if (_nameEditBox == nullptr) {
        return;
    }
    _nameEditBox->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    // Puts the box's upper edge on the flag's lower one: a flag 60 high gives y 390 - 60 = 330.
    _nameEditBox->setPosition(flagButton->getPosition() - platform::Vec2(0.0f, flagButton->getContentSize().height));
    _nameEditBox->setFontSize(NAME_FONT_SIZE);
    _nameEditBox->setFontColor(TEXT_COLOR);
    _nameEditBox->setText(name);
    // An emptied box thus still shows the current name, in keeping with editBoxReturn, which
    // treats empty input as no change.
    _nameEditBox->setPlaceHolder(name);
    _nameEditBox->setPlaceholderFontColor(TEXT_COLOR);
    _nameEditBox->setPlaceholderFontSize(NAME_FONT_SIZE);
    _nameEditBox->setMaxLength(NAME_LENGTH);
    _nameEditBox->setReturnType(platform::EditBox::KeyboardReturnType::DONE);
    _nameEditBox->setInputFlag(platform::EditBox::InputFlag::INITIAL_CAPS_WORD);
    _nameEditBox->setInputMode(platform::EditBox::InputMode::SINGLE_LINE);
    // Makes this popup receive editBoxEditingDidBegin and editBoxReturn.
    _nameEditBox->setDelegate(this);
    _contentNode->addChild(_nameEditBox);

    if (platform::LayerColor* underline = platform::LayerColor::create(UNDERLINE_COLOR, NAME_BOX_SIZE.width, 2.0f)) {
        // The box is anchored at its upper left corner, so its height is taken off to reach the
        // lower edge.
        underline->setPosition(_nameEditBox->getPosition() - platform::Vec2(0.0f, NAME_BOX_SIZE.height));
        _contentNode->addChild(underline);
    }
    _editIcon = platform::Sprite::createWithSpriteFrameName("profile_edit.png");
    if (_editIcon != nullptr) {
        _editIcon->setColor(EDIT_ICON_COLOR);
        // Sets the icon's right edge 12 points beyond the box: 330 + 480 + 12 = 822, and an icon
        // 24 wide has its centre at 810.
        _editIcon->setPosition(platform::Vec2(_nameEditBox->getPositionX() + NAME_BOX_SIZE.width + EDIT_ICON_GAP -
                                                  _editIcon->getContentSize().width / 2.0f,
                                              _nameEditBox->getPositionY() - NAME_BOX_SIZE.height / 2.0f));
        _contentNode->addChild(_editIcon);
    }
}

void ProfilePopup::showProfilePicture()
{
    // Lets the camera callback swap the picture alone. After clearFace the pointer is null and
    // there is nothing to remove.
    if (_profilePicture != nullptr) {
        _profilePicture->removeFromParent();
    }
    // The false skips the texture kept in memory, so a picture file written a moment ago is read
    // afresh.
    _profilePicture = ProfilePicture::create(UserDataManager::getInstance()->getUserData()->getId(),
                                             ProfilePicture::DEFAULT, ProfilePicture::SIZE_150, false);
    if (_profilePicture == nullptr) {
        return;
    }
    const platform::Size size = _profilePicture->getContentSize();
    // ProfilePicture is anchored at its centre, so a 150-point one goes to x 130 + 75 = 205 and y
    // 400 - 75 = 325.
    _profilePicture->setPosition(
        platform::Vec2(HEADER_LEFT + size.width / 2.0f, CARD_SIZE.height - HEADER_TOP - size.height / 2.0f));
    _contentNode->addChild(_profilePicture);
}

void ProfilePopup::showProfileContent()
{
    platform::Node* tiles = platform::Node::create();
    if (tiles == nullptr) {
        return;
    }
    // Integer division, exact for 6 / 3 = 2; a count that does not fill its last row would lose
    // that row here.
    const float rows = static_cast<float>(TILE_COUNT / TILE_COLUMNS);
    // Three columns give 3 * 232 + 2 * 8 = 712, two rows 2 * 70 + 20 = 160. The size has to be set
    // before the node is centred by it.
    tiles->setContentSize(platform::Size(TILE_COLUMNS * TILE_SIZE.width + (TILE_COLUMNS - 1) * 8.0f,
                                         rows * TILE_SIZE.height + (rows - 1.0f) * 20.0f));
    tiles->setPosition(PointUtils::pointToParent(tiles, _contentNode, PointUtils::HPos::CENTER,
                                                 PointUtils::VPos::BOTTOM, PointUtils::Margin(TILES_BOTTOM)));
    _contentNode->addChild(tiles);
    for (int i = 0; i < TILE_COUNT; ++i) {
        const auto item = static_cast<Item>(i);
        platform::Label* value = zf::core::LabelUtils::createLabel(itemText(item), TILE_FONT_SIZE, TEXT_COLOR);
        RoundFrame* frame = RoundFrame::create(RoundFrame::FRAMELESS, TILE_COLOR, TILE_SIZE, value);
        if (frame == nullptr) {
            // Positions come from the index, so a tile that could not be made leaves a gap and
            // does not shift the others.
            continue;
        }
        frame->setTag(i);
        if (platform::Sprite* icon = platform::Sprite::createWithSpriteFrameName(itemIcons().at(item))) {
            icon->setPosition(PointUtils::pointToParent(icon, frame, PointUtils::HPos::LEFT, PointUtils::VPos::CENTER,
                                                        PointUtils::Margin(TILE_ICON_INSET)));
            frame->addChild(icon);
        }
        frame->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        // Tiles are anchored at their upper left corner and fill row by row: index 4 is column 1
        // of row 1, at x 240 and y 160 - 90 = 70.
        frame->setPosition(
            platform::Vec2(TILE_COLUMN_STEP * static_cast<float>(i % TILE_COLUMNS),
                           tiles->getContentSize().height - TILE_ROW_STEP * static_cast<float>(i / TILE_COLUMNS)));
        tiles->addChild(frame);
    }
}

void ProfilePopup::editBoxEditingDidBegin(platform::EditBox*)
{
    if (_editIcon != nullptr) {
        _editIcon->setVisible(false);
    }
    // The base popup's menu, with the close button, takes no taps during editing; editBoxReturn
    // enables it again before it can return early.
    menu->setEnabled(false);
}

void ProfilePopup::editBoxReturn(platform::EditBox* editBox)
{
    if (_editIcon != nullptr) {
        _editIcon->setVisible(true);
    }
    menu->setEnabled(true);
    const std::string typed = editBox->getText();
    const std::string stored = UserDataManager::getInstance()->getName();
    // The last test covers a long name left untouched: the box returns its shortened form, which
    // differs from the stored name and would otherwise be sent as a new one.
    if (typed.empty() || typed == stored || typed == displayName(stored)) {
        return;
    }
    // Status 0 is handled as no connection: the error popup opens and no request is made.
    if (zf::core::NetworkManager::getInstance()->getCurrentStatus() == 0) {
        PopupManager::getInstance()->open(ErrorPopup::create(ErrorPopup::NETWORK, nullptr), nullptr);
        return;
    }
    sendName(typed);
}

bool ProfilePopup::isOpen() const
{
    // A closed popup can live on through a callback's hold, so being alive does not prove it is on
    // screen; being in the manager's list does.
    for (zf::core::Popup* open : PopupManager::getInstance()->getOpenPopups()) {
        if (open == this) {
            return true;
        }
    }
    return false;
}

void ProfilePopup::sendName(const std::string& name)
{
    ServiceUserUpdateRequest* request = ServiceUserUpdateRequest::create();
    // Leaves before the loading display and the hold begin, so there is nothing to undo.
    if (request == nullptr) {
        return;
    }
    request->setName(name);
    LoadingManager::getInstance()->startLoading();
    // The callbacks capture a bare this, so this reference keeps the popup alive until one of them
    // has run.
    retain();
    // Shared by both answers: after a success it shows the newly stored name, after a failure it
    // puts the old one back over the typed text. The release comes last because it may destroy the
    // popup.
    const auto showStoredName = [this]() {
        if (isOpen() && _nameEditBox != nullptr) {
            _nameEditBox->setText(displayName(UserDataManager::getInstance()->getName()));
        }
        release();
    };
    UserService::postUpdate(
        request,
        [showStoredName](ServiceUserUpdateResponse* response) {
            LoadingManager::getInstance()->stopLoading();
            // The name is taken from the answer, not from the typed text, so the stored one is
            // what the service returned.
            UserDataManager::getInstance()->setName(response->getName());
            UserDataManager::getInstance()->saveUserData();
            showStoredName();
        },
        [showStoredName](zf::core::ServiceFailureResponse*) {
            LoadingManager::getInstance()->stopLoading();
            PopupManager::getInstance()->open(ErrorPopup::create(ErrorPopup::NETWORK, nullptr), nullptr);
            showStoredName();
        });
}

void ProfilePopup::onTouchFlagButton(platform::Ref*)
{
    const std::string current = UserDataManager::getInstance()->getCountryCode();
    PopupManager::getInstance()->open(CountrySelectPopup::create(current,
                                                                 [this, current](const std::string& chosen) {
                                                                     // Choosing the country that was current when the
                                                                     // picker opened sends nothing.
                                                                     if (chosen != current) {
                                                                         sendCountryCode(chosen);
                                                                     }
                                                                 }),
                                      nullptr);
}

void ProfilePopup::onTouchCameraButton(platform::Ref*)
{
    const std::string userId = UserDataManager::getInstance()->getUserData()->getId();
    const std::string path = ProfilePicture::getPictureFileName(userId);
    // An id that cannot form a file name gives an empty path, and then no picker opens.
    if (path.empty()) {
        return;
    }
    // Held until the pick's answer; a newer pick drops the waiting answer and this hold with it.
    retain();
    // The deleter turns the reference just taken into one that ends with the last copy of the
    // callback, so it is given back even if the callback never runs.
    const std::shared_ptr<ProfilePopup> held(this, [](ProfilePopup* popup) { popup->release(); });
    zf::core::ImagePickerUtil::pickAndSaveImage(
        path, PICTURE_SIZE, [held, userId, path](zf::core::image::picker::PickResult result, const std::string&) {
            if (result != zf::core::image::picker::PICKED) {
                return;
            }
            // The upload does not depend on the popup being open and uses the id and path captured
            // at the tap.
            AWSUtil::uploadProfilePicture(userId, path);
            if (held->isOpen()) {
                // The picker saved to the path ProfilePicture looks up for the own player, so a
                // new node shows the picked image from the device without waiting for the upload.
                held->showProfilePicture();
            }
        });
}

void ProfilePopup::sendCountryCode(const std::string& code)
{
    ServiceUserUpdateRequest* request = ServiceUserUpdateRequest::create();
    if (request == nullptr) {
        return;
    }
    // Carries the country code alone, as the request in sendName sets only the name.
    request->setCountryCode(code);
    LoadingManager::getInstance()->startLoading();
    // Matched by the release that ends each of the two callbacks, after their last use of this.
    retain();
    UserService::postUpdate(
        request,
        [this](ServiceUserUpdateResponse* response) {
            LoadingManager::getInstance()->stopLoading();
            UserDataManager::getInstance()->setCountryCode(response->getCountryCode());
            UserDataManager::getInstance()->saveUserData();
            if (isOpen() && _countryFlag != nullptr) {
                // The flag is changed in place, so its button and the name box placed below it
                // stay as they are.
                _countryFlag->setCountryCode(UserDataManager::getInstance()->getCountryCode());
            }
            release();
        },
        [this](zf::core::ServiceFailureResponse*) {
            // The flag still shows the stored country, as it changes only on success, so a failure
            // has nothing to put back.
            LoadingManager::getInstance()->stopLoading();
            PopupManager::getInstance()->open(ErrorPopup::create(ErrorPopup::NETWORK, nullptr), nullptr);
            release();
        });
}
