/*
 * Prepares what a share shows and says, opens the share popup and acts on its answer. The pen and
 * stage flows first have a share image saved, then build the content and preview in its callback
 * and end in share(). There the flow's own handler is wrapped, so a handed-over share is counted
 * before the handler runs, which for a pen grants the category. The reward and festival entries
 * both pick a category the player lacks and pass it to sharePenGet, but apply different
 * conditions.
 */
#include "service/share/ShareUtil.h"

#include "app/common/AnalyticsUtil.h"
#include "app/common/LocalizeManager.h"
#include "app/common/LocalizedTemplate.h"
#include "app/common/SpriteFrameManager.h"
#include "app/common/UserDefaultUtil.h"
#include "app/popup/PopupManager.h"
#include "core/RandEngine.h"
#include "game/area/LevelManager.h"
#include "game/scene/ImageUtil.h"
#include "game/system/Level.h"
#include "game/system/json/LevelLoader.h"
#include "pen/Category.h"
#include "pen/PenFactory.h"
#include "pen/PenType.h"
#include "pen/UnlockPenCategoryUtil.h"
#include "pen/shop/PenCategoryPopup.h"
#include "platform/base/StringUtils.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/storage/Clock.h"
#include "player/data/UserDataManager.h"
#include "service/ServiceSettings.h"
#include "service/cloud/AWSUtil.h"
#include "ui/effect/DropShadow.h"

#include <algorithm>

const std::string ShareUtil::SHARE_SITE_URL = service_settings::SHARE_SITE_URL;
// Must stay below SHARE_SITE_URL: within one source file such globals are initialized in the order
// they are defined.
const std::string ShareUtil::SHARE_STAGE_URL_FORMAT = ShareUtil::SHARE_SITE_URL + "/stage/#/?id=%s";

namespace {

// In seconds: one day.
constexpr int REWARD_INTERVAL = 86400;
constexpr int REWARD_MIN_CLEARED_STAGES = 16;
constexpr const char* PEN_GET_FRAME_FORMAT = "share_plinkora_pen_get_%d.png";
constexpr float CRAFT_SHARE_DELAY = 0.1f;
constexpr float CRAFT_PREVIEW_SCALE = 0.5f;

std::string localize(const std::string& key)
{
    return LocalizeManager::getInstance()->localize(key);
}

} // namespace

const std::vector<int>& ShareUtil::rewardShareCategories()
{
    static const std::vector<int> categories = {penTypeToCategoryIndex(14), penTypeToCategoryIndex(38)};
    return categories;
}

const std::map<int, std::vector<int>>& ShareUtil::festivalShareCategories()
{
    static const std::map<int, std::vector<int>> categories = {
        {1, {51}}, {2, {57, 61}}, {3, {62, 63}}, {4, {67}}, {5, {68}}, {6, {70}},
    };
    return categories;
}

std::string ShareUtil::stageUrl(const std::string& stageId)
{
    // The id is checked before it joins the link, so characters such as "/" or "&" cannot change
    // the address. showCraftStageSharePopup takes the empty result as a reason not to share.
    return AWSUtil::isValidId(stageId) ? SHARE_SITE_URL + "/stage/#/?id=" + stageId : std::string();
}

bool ShareUtil::share(const zf::core::ShareContent& content, platform::Node* preview,
                      const SharePopup::ResultCallback& callback, bool compact, const std::string& title)
{
    // Hears the networks' answers and the closing alike, but counts only HANDED_OVER; two such
    // answers from one popup count twice.
    const auto handler = [callback](SharePopup::ShareResult result) {
        if (result == SharePopup::HANDED_OVER) {
            UserDefaultUtil::increment(user_default::CustomEvent::SHARE_COUNT);
            UnlockPenCategoryUtil::executeCustomEvent(pen::SHARE_10);
        }
        if (callback) {
            callback(result);
        }
    };
    SharePopup* popup = SharePopup::create(content, preview, handler, compact);
    if (popup == nullptr) {
        return false;
    }
    if (!title.empty()) {
        popup->setTitle(title);
    }
    PopupManager::getInstance()->open(popup, nullptr);
    return true;
}

// Taken by value because the shuffle reorders it and callers pass shared lists. From {57, 61} with
// neither owned the result is random, with 57 owned it is 61, and with both owned it is 0. A
// listed category must therefore not be 0 itself.
int ShareUtil::pickNotOwned(std::vector<int> categories)
{
    zf::core::RandEngine::SharedEngine.shuffle(categories.begin(), categories.end());
    UserDataManager* user = UserDataManager::getInstance();
    const auto found = std::find_if(categories.begin(), categories.end(),
                                    [user](int category) { return !user->isCategoryOwned(category); });
    return found != categories.end() ? *found : 0;
}

// The category is given when the share is handed over, not when the popup opens; a cancelled or
// failed share, or closing, gives nothing.
void ShareUtil::sharePenGet(int category, const std::string& text)
{
    // Loaded first, as the preview below is made from one of the category's thumbnail frames.
    SpriteFrameManager::getInstance()->addThumbSpriteFrames(category);
    const std::string frame = platform::StringUtils::format(PEN_GET_FRAME_FORMAT, category);
    ImageUtil::saveStaticShareImage(frame, [category, text](platform::RenderTexture* texture, const std::string& path) {
        if (texture == nullptr) {
            return;
        }
        zf::core::ShareContent content;
        content.setText(text);
        content.setUrl(SHARE_SITE_URL);
        content.setTags({SHARE_HASHTAG});
        content.setLocalImage(path);
        platform::Sprite* preview =
            platform::Sprite::createWithSpriteFrameName(PenFactory::getThumbnailName(category, 0));
        AnalyticsUtil::sendScreen(analytics::screen::POPUP_SHARE_PEN_GET, 0, "");
        const auto handler = [category](SharePopup::ShareResult result) {
            if (result != SharePopup::HANDED_OVER) {
                return;
            }
            AnalyticsUtil::sendEvent(analytics::event::share::GET_PEN);
            // Owned and saved before the acquire popup opens, so the gift does not depend on what
            // happens there.
            UserDataManager::getInstance()->ownCategory(category);
            UserDataManager::getInstance()->saveUserData();
            PopupManager::getInstance()->open(
                PenCategoryPopup::create(PenCategoryPopup::ActionType::ACQUIRE, category, nullptr), nullptr);
        };
        // The compact layout also opens when the thumbnail sprite came back null.
        share(content, preview, handler, true, localize("SHARE_POPUP_PEN_GET_TITLE"));
    });
}

bool ShareUtil::showRewardSharePopupIfNeeded()
{
    const auto now = static_cast<int>(platform::Clock::time());
    const int last = UserDefaultUtil::getIntegerForKey(user_default::Key::PEN_GET_SHARE_POPUP_SHOW_TIME);
    // Widened so that the subtraction cannot overflow an int. With last at 1000000, a time of
    // 1086399 is still refused and 1086400 passes; a clock set back gives a negative difference
    // and is refused too.
    if (static_cast<long long>(now) - last < REWARD_INTERVAL ||
        LevelManager::getInstance()->countClearedStage() < REWARD_MIN_CLEARED_STAGES) {
        return false;
    }
    const int category = pickNotOwned(rewardShareCategories());
    if (category == 0) {
        return false;
    }
    // Stamped only once there is a category to offer, and before the image is made: if the image
    // then fails, the next offer still waits a day.
    UserDefaultUtil::setIntegerForKey(user_default::Key::PEN_GET_SHARE_POPUP_SHOW_TIME, now);
    sharePenGet(category, localize("SHARE_IMAGE_PEN_GET"));
    return true;
}

// No interval or stage count applies here: while the festival has a category the player does not
// own, each call starts an offer. An id that is not in the table gives false.
bool ShareUtil::showFestivalSharePopupIfNeeded(int festivalId)
{
    const auto entry = festivalShareCategories().find(festivalId);
    if (entry == festivalShareCategories().end()) {
        return false;
    }
    const int category = pickNotOwned(entry->second);
    if (category == 0) {
        return false;
    }
    // The id first picks the key of the name, 3 giving FESTIVAL_NAME_3_ANDROID; the localized name
    // then goes into the sentence.
    std::string nameKey;
    LocalizedTemplate::fill("FESTIVAL_NAME_%d_ANDROID", {festivalId}, nameKey);
    const std::string festivalName = localize(nameKey);
    sharePenGet(category, LocalizedTemplate::localize("SHARE_IMAGE_FESTIVAL_ONGOING", {festivalName}));
    return true;
}

bool ShareUtil::isRewardSharePenCategory(const Category& category)
{
    // Compares the index alone; whether the player owns the category plays no part.
    const std::vector<int>& rewards = rewardShareCategories();
    return std::find(rewards.begin(), rewards.end(), category.getIndex()) != rewards.end();
}

void ShareUtil::showCraftStageSharePopup(const std::string& userId, const std::string& stageId,
                                         const std::string& stageJson)
{
    const std::string link = stageUrl(stageId);
    Level* level = LevelLoader::getInstance()->getLevel(stageJson, false);
    if (link.empty() || level == nullptr) {
        return;
    }
    ImageUtil::saveCraftStageShareImage(
        level, [userId, link](platform::RenderTexture* texture, const std::string& path) {
            if (texture == nullptr) {
                return;
            }
            const bool own = UserDataManager::getInstance()->getId() == userId;
            zf::core::ShareContent content;
            content.setText(localize(own ? "SHARE_IMAGE_MADE_STAGE" : "SHARE_IMAGE_CRAFT_STAGE"));
            content.setUrl(link);
            content.setTags({SHARE_HASHTAG, SHARE_BUILDER_HASHTAG});
            content.setLocalImage(path);
            const std::string title =
                localize(own ? "SHARE_POPUP_TITLE_UPLOAD_SUCCESS" : "SHARE_POPUP_TITLE_OTHER_USER_STAGE");
            platform::Scene* running = platform::Director::getInstance()->getRunningScene();
            if (running == nullptr) {
                return;
            }
            // The image callback has returned by the time the delayed step runs, so that step
            // holds its own copies of the content and title.
            running->runAction(platform::Sequence::create(
                platform::DelayTime::create(CRAFT_SHARE_DELAY), platform::CallFunc::create([content, title] {
                    platform::Sprite* image = ImageUtil::createAntialiasedImage(ImageUtil::getRecentShareImageName());
                    // Nothing opens without the image, because the side layout used below needs a
                    // preview.
                    if (image == nullptr) {
                        return;
                    }
                    image->setScale(CRAFT_PREVIEW_SCALE);
                    // SharePopup measures a preview by its content size, which leaves out the
                    // scale, and may set the scale itself. The wrapper therefore has the halved
                    // size and keeps its own scale free: an 800 x 600 image is measured as 400 x
                    // 300.
                    auto* preview = platform::Node::create();
                    const platform::Size shown = image->getContentSize() * CRAFT_PREVIEW_SCALE;
                    preview->setContentSize(shown);
                    DropShadow::create(preview);
                    image->setPosition(platform::Vec2(shown.width / 2, shown.height / 2));
                    preview->addChild(image);
                    share(
                        content, preview,
                        [](SharePopup::ShareResult result) {
                            if (result == SharePopup::HANDED_OVER) {
                                AnalyticsUtil::sendEvent(analytics::event::share::CRAFT_STAGE);
                            }
                        },
                        false, title);
                })));
        });
}
