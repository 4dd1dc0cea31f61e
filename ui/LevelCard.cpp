/*
 * Builds the card of a stage: a card sized by the type's scale, a centred thumbnail and, for story
 * stages, marks on top. initWithStageData sends story data to initWithStage and user data to
 * initWithJson. Both run initWithType first, because the thumbnail and the marks are placed by the
 * content size it sets. The card holds one reference to its stage data, exchanged by setStageData
 * and dropped in the destructor.
 */
#include "ui/LevelCard.h"

#include "app/common/WindowUtil.h"
#include "core/localize/LabelUtils.h"
#include "game/area/AreaSelector.h"
#include "game/area/LevelManager.h"
#include "game/scene/LevelThumbnail.h"
#include "game/scene/StageData.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <new>
#include <string>

using namespace platform;
using zf::core::PointUtils;

const std::map<LevelCard::Type, std::string> LevelCard::FILE_PREFIX = {
    {SMALL, "_s"}, {MEDIUM, "_m"}, {LARGE, "_l"}, {DETAIL, "_d"}, {PROFILE, "_p"},
};

LevelCard::LayoutParams LevelCard::getLayoutParams(Type type)
{
    // Each row gives card scale, check margin, number margin and number font size, in the order of
    // the struct's fields. The table is built on the first call and shared by later ones.
    static const std::map<Type, LayoutParams> layouts = {
        {SMALL, {0.25f, {6, 6}, {12, 7}, 28}},     {MEDIUM, {0.33f, {10, 10}, {17, 17}, 36}},
        {LARGE, {0.5f, {17, 17}, {24, 24}, 56}},   {DETAIL, {0.4f, {12, 12}, {19, 19}, 40}},
        {PROFILE, {0.2f, {12, 12}, {19, 19}, 40}},
    };
    const auto found = layouts.find(type);
    return found != layouts.end() ? found->second : LayoutParams();
}

LevelCard* LevelCard::create(StageData* data, Type type)
{
    // This form of new gives null when memory runs out, so the null test below must come before
    // the init call.
    auto* card = new (std::nothrow) LevelCard();
    return autoreleaseIfInitialized(card, card != nullptr && card->initWithStageData(data, type));
}

LevelCard* LevelCard::create(const std::string& json, Type type)
{
    auto* card = new (std::nothrow) LevelCard();
    return autoreleaseIfInitialized(card, card != nullptr && card->initWithJson(json, type));
}

LevelCard::~LevelCard()
{
    safeRelease(_stageData);
}

bool LevelCard::initWithStageData(StageData* data, Type type)
{
    // Held before the checks, so the destructor releases it even when the init fails. A user stage
    // keeps this object, while a story stage replaces it with a new one in initWithStage.
    setStageData(data);
    if (data == nullptr) {
        return false;
    }
    switch (data->getType()) {
    case StageData::STORY:
        return initWithStage(data->getStageInformation(), type);
    case StageData::USER:
        return initWithJson(data->getRemoteInformation().structure, type);
    default:
        return false;
    }
}

bool LevelCard::initWithJson(const std::string& json, Type type)
{
    if (!initWithType(type)) {
        return false;
    }
    // A null thumbnail does not fail the card; it just stays without a picture.
    addThumbnail(LevelThumbnail::createFromJson(json, getLayoutParams(type).cardScale));
    return true;
}

bool LevelCard::initWithStage(const stage::Information& stage, Type type)
{
    if (!initWithType(type)) {
        return false;
    }
    setStageData(StageData::create(stage));
    // The call is virtual, so a subclass can supply another picture without repeating the rest of
    // the init.
    addThumbnail(createLevelThumbnail(stage, getLayoutParams(type).cardScale));
    const LevelManager* progress = LevelManager::getInstance();
    // Runs after the thumbnail is added, so that the cover and the icons lie over it.
    addStoryMarks(LevelManager::getStageNumber(stage), progress->isLevelCleared(stage),
                  progress->isPlayable(stage.area) && AreaSelector::canBuildStage(stage));
    return true;
}

Node* LevelCard::createLevelThumbnail(const stage::Information& stage, float scale)
{
    return LevelThumbnail::createForStage(stage, scale);
}

void LevelCard::setStageData(StageData* data)
{
    assignRetained(_stageData, data);
}

void LevelCard::addThumbnail(Node* thumbnail)
{
    if (thumbnail == nullptr) {
        return;
    }
    const Size& size = getContentSize();
    thumbnail->setPosition(Vec2(size.width / 2, size.height / 2));
    addChild(thumbnail);
}

bool LevelCard::initWithType(Type type)
{
    const LayoutParams params = getLayoutParams(type);
    const Size level = WindowUtil::getLevelSize();
    if (!initWithSize(Size(level.width * params.cardScale, level.height * params.cardScale))) {
        return false;
    }
    // addStoryMarks picks its layout and icon suffix by _type, so the marks can only follow this;
    // until then the card counts as LARGE.
    _type = type;
    return true;
}

void LevelCard::addStoryMarks(int stageNumber, bool cleared, bool playable)
{
    const LayoutParams params = getLayoutParams(_type);
    const auto suffix = FILE_PREFIX.find(_type);
    const std::string frameSuffix = suffix != FILE_PREFIX.end() ? suffix->second : std::string();

    if (cleared && playable) {
        // A missing frame leaves out only this icon, and the rest of the card is still built.
        if (Sprite* check = Sprite::createWithSpriteFrameName("ui_check_icon" + frameSuffix + ".png")) {
            check->setPosition(PointUtils::pointToParent(check, this, PointUtils::HPos::RIGHT, PointUtils::VPos::TOP,
                                                         params.checkMargin));
            addChild(check);
        }
    }
    if (!playable) {
        _locked = true;
        const Size& size = getContentSize();
        // The cover goes in before the lock and the number, so it dims the thumbnail but not them.
        // An opacity of 128 out of 255 lets about half of the picture through.
        addChild(LayerColor::create(Color4B(0, 0, 0, COVER_OPACITY), size.width, size.height));
        if (Sprite* lock = Sprite::createWithSpriteFrameName("home_lock_icon" + frameSuffix + ".png")) {
            lock->setPosition(Vec2(size.width / 2, size.height / 2));
            addChild(lock);
        }
    }
    // _locked is set in the block above, so the colour has to be chosen after it.
    const Color3B numberColor = _locked ? Color3B(255, 255, 255) : Color3B(168, 169, 169);
    if (Label* number =
            zf::core::LabelUtils::createLabel(std::to_string(stageNumber), params.numberFontSize, numberColor)) {
        number->setPosition(PointUtils::pointToParent(number, this, PointUtils::HPos::LEFT, PointUtils::VPos::TOP,
                                                      params.numberMargin));
        addChild(number);
    }
}
