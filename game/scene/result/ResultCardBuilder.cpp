/*
 * Builds the card that names the maker of a user stage. The picture side is a row of profile
 * picture and information mark, the text side a column with a small title above a row of flag and
 * name. Both sides read the user record of the stage's remote information and fall back to blank
 * values when there is no stage data, so the card can still be put together. Parts that could not
 * be made are left out, while a missing container gives up that whole side.
 */
#include "game/scene/result/ResultCardBuilder.h"

#include "app/common/LocalizeManager.h"
#include "core/localize/LabelUtils.h"
#include "game/scene/StageData.h"
#include "menu/profile/ProfilePicture.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "ui/AlignedNode.h"
#include "ui/CountryFlag.h"

#include <new>

using zf::core::PointUtils;

namespace {

constexpr int NAME_ROW_SPACING = 10;

// Adds the child unless its factory returned null, so one missing part costs only itself and not
// the whole card.
void addIfMade(platform::Node* parent, platform::Node* child)
{
    if (child != nullptr) {
        parent->addChild(child);
    }
}

} // namespace

ResultCardBuilder* ResultCardBuilder::create(StageData* stageData)
{
    auto* card = new (std::nothrow) ResultCardBuilder();
    return platform::autoreleaseIfInitialized(card, card != nullptr && card->initWithStage(stageData, BUILDER));
}

platform::Node* ResultCardBuilder::getIcon() const
{
    // The negative spacing pulls the second child 20 units back over the first, so the mark sits
    // on the picture's edge.
    AlignedNode* icon = AlignedNode::create(AlignedNode::ROW, -ICON_OVERLAP);
    if (icon == nullptr) {
        return nullptr;
    }
    icon->setVPos(PointUtils::VPos::BOTTOM);
    const std::string userId = getStageData() != nullptr ? getStageData()->getRemoteInformation().user.userId : "";
    addIfMade(icon, ProfilePicture::create(userId, ProfilePicture::DEFAULT, ProfilePicture::SIZE_80, true));
    if (platform::Sprite* mark = platform::Sprite::createWithSpriteFrameName("pic_info.png")) {
        mark->setScale(INFO_MARK_SCALE);
        icon->addChild(mark);
    }
    return icon;
}

platform::Node* ResultCardBuilder::getContents() const
{
    // The column holds title and name row; the name row is attached last, once it has been filled.
    AlignedNode* column = AlignedNode::create(AlignedNode::COLUMN, 0);
    AlignedNode* nameRow = AlignedNode::create(AlignedNode::ROW, NAME_ROW_SPACING);
    if (column == nullptr || nameRow == nullptr) {
        return nullptr;
    }
    column->setHPos(PointUtils::HPos::LEFT);
    const player::Information builder =
        getStageData() != nullptr ? getStageData()->getRemoteInformation().user : player::Information();
    addIfMade(column,
              zf::core::LabelUtils::createLabel(LocalizeManager::getInstance()->localize("GAME_RESULT_BUILDER"),
                                                TITLE_FONT_SIZE, TEXT_GREY));
    addIfMade(nameRow, CountryFlag::create(builder.countryCode, CountryFlag::SMALL));
    addIfMade(nameRow, zf::core::LabelUtils::createLabel(builder.name, NAME_FONT_SIZE, TEXT_GREY));
    column->addChild(nameRow);
    return column;
}
