/*
 * Builds each toggle from two ready-made faces, one for on and one for off, and hands them to
 * ToggleButton with the current state and the callback. Both faces share one card picture and one
 * icon, and the icon's tint tells them apart. The like faces also carry a number, worked out once
 * for each face from the count given. If a face cannot be built, the result is null.
 */
#include "craft/play/CraftReviewToggleFactory.h"

#include "app/common/StringUtil.h"
#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "platform/render/NineSliceSprite.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <climits>

using zf::core::PointUtils;

namespace {
const char* const LIKE_ICON = "icon_builder_like.png";
const char* const FAVORITE_ICON = "icon_builder_fav.png";
const char* const CARD_BACK = "card_count_back.png";
const platform::Rect CARD_INSETS(8.0f, 8.0f, 16.0f, 16.0f);
constexpr float CARD_HEIGHT = 55.0f;
constexpr float FAVORITE_CARD_WIDTH = 66.0f;
constexpr float ICON_LEFT = 5.0f;
constexpr float LABEL_GAP = 10.0f;
constexpr float LABEL_RIGHT = 15.0f;
constexpr float COUNT_FONT_SIZE = 24.0f;
const platform::Color3B OFF_COLOR(69, 69, 69);
const platform::Color3B LIKE_ON_COLOR(62, 183, 232);
const platform::Color3B FAVORITE_ON_COLOR(254, 210, 0);

// The count on a face, never below zero nor past the largest int.
int countOnFace(toggle::state face, toggle::state current, int likeCount)
{
    // With 12 likes and the toggle off, the off face shows 12 and the on face 13; with 12 likes
    // and the toggle on, the on face shows 12 and the off face 11. A negative count is treated as
    // 0 first.
    const int shown = likeCount < 0 ? 0 : likeCount;
    if (face == current) {
        return shown;
    }
    if (face == toggle::FIRST) {
        // Adding one to the largest int would overflow, so the count stays there.
        return shown == INT_MAX ? shown : shown + 1;
    }
    // A stage marked as liked whose count is still 0 would otherwise show -1 on the off face.
    return shown == 0 ? 0 : shown - 1;
}

platform::Node* createLikeFace(toggle::state face, int count)
{
    platform::NineSliceSprite* back = platform::NineSliceSprite::createWithSpriteFrameName(CARD_BACK, CARD_INSETS);
    platform::Sprite* icon = platform::Sprite::createWithSpriteFrameName(LIKE_ICON);
    platform::Label* label = zf::core::LabelUtils::createLabel(StringUtil::addComma(count), COUNT_FONT_SIZE, OFF_COLOR);
    if (back == nullptr || icon == nullptr || label == nullptr) {
        return nullptr;
    }
    // The tint marks the state on the icon alone; the number stays grey on both faces.
    icon->setColor(face == toggle::FIRST ? LIKE_ON_COLOR : OFF_COLOR);
    // The card is as wide as its content, so a longer number widens it: an icon of 30 and a label
    // of 40 give 30 + 5 + 10 + 40 + 15 = 100. The two faces can therefore differ in width, for
    // example at 9 and 10 likes.
    const float width =
        icon->getContentSize().width + ICON_LEFT + LABEL_GAP + label->getContentSize().width + LABEL_RIGHT;
    // Sized before the icon is placed, because the icon's position is worked out from the card's
    // size.
    back->setPreferredSize(platform::Size(width, CARD_HEIGHT));
    icon->setPosition(PointUtils::pointToParent(icon, back, PointUtils::HPos::LEFT, PointUtils::VPos::CENTER,
                                                PointUtils::Margin(ICON_LEFT, 0.0f)));
    back->addChild(icon);
    // The label is placed from the icon's position, so the icon has to be set first.
    label->setPosition(PointUtils::pointToSibling(label, icon, PointUtils::HPos::OUTSIDE_RIGHT,
                                                  PointUtils::VPos::CENTER, PointUtils::Margin(LABEL_GAP, 0.0f)));
    back->addChild(label);
    return back;
}

platform::Node* createFavoriteFace(toggle::state face)
{
    platform::NineSliceSprite* back = platform::NineSliceSprite::createWithSpriteFrameName(CARD_BACK, CARD_INSETS);
    platform::Sprite* icon = platform::Sprite::createWithSpriteFrameName(FAVORITE_ICON);
    if (back == nullptr || icon == nullptr) {
        return nullptr;
    }
    // No number is shown here, so the width is fixed and equal for both faces.
    back->setPreferredSize(platform::Size(FAVORITE_CARD_WIDTH, CARD_HEIGHT));
    icon->setColor(face == toggle::FIRST ? FAVORITE_ON_COLOR : OFF_COLOR);
    icon->setPosition(PointUtils::pointToParent(icon, back, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    back->addChild(icon);
    return back;
}
} // namespace

ToggleButton* CraftReviewToggleFactory::createLikeToggle(Type, toggle::state current, int likeCount,
                                                         const ToggleButton::Callback& callback)
{
    platform::Node* on = createLikeFace(toggle::FIRST, countOnFace(toggle::FIRST, current, likeCount));
    platform::Node* off = createLikeFace(toggle::SECOND, countOnFace(toggle::SECOND, current, likeCount));
    // CraftReviewBoard takes a null toggle as a failed set-up of the whole board.
    if (on == nullptr || off == nullptr) {
        return nullptr;
    }
    return ToggleButton::create(on, off, current, callback);
}

ToggleButton* CraftReviewToggleFactory::createFavToggle(Type, toggle::state current,
                                                        const ToggleButton::Callback& callback)
{
    platform::Node* on = createFavoriteFace(toggle::FIRST);
    platform::Node* off = createFavoriteFace(toggle::SECOND);
    if (on == nullptr || off == nullptr) {
        return nullptr;
    }
    return ToggleButton::create(on, off, current, callback);
}
