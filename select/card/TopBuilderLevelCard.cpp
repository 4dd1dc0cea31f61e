/*
 * Extends the basic level card with a rank plate, the builder's picture and a country flag. The
 * flag is a child of the picture and so moves with it, while plate and picture sit on the card
 * itself.
 */
#include "select/card/TopBuilderLevelCard.h"

#include "core/PointUtils.h"
#include "game/scene/StageData.h"
#include "menu/profile/ProfilePicture.h"
#include "select/card/BoardFactory.h"
#include "ui/CountryFlag.h"

#include <new>

using namespace platform;
using zf::core::PointUtils;

namespace {

// PICTURE and BOARD order the card's own children, which keeps the rank above the picture. FLAG
// only counts among the picture's children.
enum ZOrder : int { PICTURE = 0, FLAG = 1, BOARD = 2 };
// The flag below the picture's bottom edge, flush right on the tall card and 5 points
// out to the right on the short one.
const PointUtils::Margin TALL_FLAG_MARGIN(0, -5);
const PointUtils::Margin SHORT_FLAG_MARGIN(-5, -5);

} // namespace

TopBuilderLevelCard* TopBuilderLevelCard::create(StageData* data, int rank, bool tall, Type type)
{
    auto* card = new (std::nothrow) TopBuilderLevelCard();
    return autoreleaseIfInitialized(card, card != nullptr && card->initWithRank(data, rank, tall, type));
}

bool TopBuilderLevelCard::initWithRank(StageData* data, int rank, bool tall, Type type)
{
    if (!LevelCard::initWithStageData(data, type)) {
        return false;
    }
    BoardFactory::addToCorner(BoardFactory::createTopBuilderBoard(rank), this, BOARD);

    const player::Information& author = data->getRemoteInformation().user;
    ProfilePicture* picture =
        ProfilePicture::create(author.userId, ProfilePicture::DEFAULT, ProfilePicture::SIZE_80, true);
    // The card is still valid without a picture: it keeps its rank plate and goes without the
    // flag, which would have hung on the picture.
    if (picture == nullptr) {
        return true;
    }
    picture->setPosition(
        PointUtils::pointToParent(picture, this, PointUtils::HPos::RIGHT, PointUtils::VPos::BOTTOM,
                                  PointUtils::Margin(tall ? TALL_PICTURE_MARGIN : SHORT_PICTURE_MARGIN)));
    addChild(picture, PICTURE);
    if (CountryFlag* flag = CountryFlag::create(author.countryCode, CountryFlag::SMALL)) {
        // The flag is scaled before its position is worked out.
        flag->setScale(FLAG_SCALE);
        flag->setPosition(PointUtils::pointToParent(flag, picture, PointUtils::HPos::RIGHT, PointUtils::VPos::BOTTOM,
                                                    tall ? TALL_FLAG_MARGIN : SHORT_FLAG_MARGIN));
        picture->addChild(flag, FLAG);
    }
    return true;
}
