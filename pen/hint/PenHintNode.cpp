/*
 * Turns a category into a small picture-and-figure hint by going from its number back to the pen
 * type and looking that up in a table. The picture is placed against the node and the label
 * against the picture, so size, picture and label are settled in that order. A few types then have
 * both parts moved to the right as a last step.
 */
#include "pen/hint/PenHintNode.h"

#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <new>

using zf::core::PointUtils;

// Keyed by pen type, not category number: type 0 is the hint of category 1. An image name without
// ".png" is a stem that frameName completes.
const std::map<pen::Type, std::array<std::string, 2>> penHintTable = {
    {0, {"open_clear.png", "1 ~ 12"}},     {1, {"open_clear.png", "1 ~ 12"}},
    {2, {"open_clear.png", "13 ~ 24"}},    {3, {"open_clear.png", "25 ~ 36"}},
    {4, {"open_clear.png", "37 ~ 48"}},    {5, {"open_clear.png", "49 ~ 60"}},
    {6, {"open_clear.png", "61 ~ 72"}},    {7, {"open_clear.png", "73 ~ 84"}},
    {8, {"open_clear.png", "85 ~ 96"}},    {9, {"open_clear.png", "97 ~ 108"}},
    {10, {"open_clear.png", "109 ~ 120"}}, {11, {"open_clear.png", "1 ~ 100"}},
    {12, {"open_clear.png", "101 ~ 200"}}, {13, {"open_clear.png", "201 ~ 300"}},
    {15, {"open_clear.png", "301 ~ 400"}}, {49, {"open_clear.png", "401 ~ 500"}},
    {16, {"share", "\u00d7 10"}},          {17, {"open_video.png", "\u00d7 10"}},
    {18, {"open_pen.png", "\u00d7 7"}},    {19, {"open_retry.png", "\u00d7 100"}},
    {20, {"clear_top.png", "\u00d7 5"}},   {21, {"pen_open_hint.png", ""}},
    {22, {"open_pen.png", "\u00d7 15"}},   {23, {"over200_watch.png", "\u00d7 20"}},
    {24, {"over200_3times.png", ""}},      {25, {"over200_share", "\u00d7 5 / day"}},
};

namespace {

// Pen types whose hint stands 20 further right; all but the last lose the label's gap.
constexpr pen::Type TRIO_TYPE = 21;
constexpr pen::Type WATCH_AFTER_200_TYPE = 23;
constexpr pen::Type THREE_IN_A_ROW_TYPE = 24;
constexpr pen::Type SHARE_A_DAY_TYPE = 25;

bool isShifted(int category)
{
    // The constants are pen types and the argument is a category number, hence the conversion:
    // type 23 matches category 24.
    for (pen::Type type : {WATCH_AFTER_200_TYPE, THREE_IN_A_ROW_TYPE, SHARE_A_DAY_TYPE, TRIO_TYPE}) {
        if (category == penTypeToCategoryIndex(type)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string PenHintNode::frameName(const std::string& image)
{
    // "share" becomes "share_android.png", while "open_pen.png" is used as it stands.
    return image.find(".png") == std::string::npos ? image + ANDROID_SUFFIX : image;
}

PenHintNode* PenHintNode::create(const Category& category)
{
    auto* node = new (std::nothrow) PenHintNode();
    return platform::autoreleaseIfInitialized(node, node != nullptr && node->initWithCategory(category));
}

bool PenHintNode::initWithCategory(const Category& category)
{
    if (!Node::init()) {
        return false;
    }
    // A category number outside 1..71 converts to type 0 and therefore gets that type's hint, not
    // a null node.
    const auto entry = penHintTable.find(categoryIndexToPenType(category.getIndex()));
    if (entry == penHintTable.end()) {
        return false;
    }
    platform::Sprite* picture = platform::Sprite::createWithSpriteFrameName(frameName(entry->second[0]));
    platform::Label* label =
        zf::core::LabelUtils::createLabel(entry->second[1], LABEL_FONT_SIZE, platform::Color3B(0, 0, 0));
    // Both parts are checked before either is added, so a failed node has no children.
    if (picture == nullptr || label == nullptr) {
        return false;
    }
    const platform::Size pictureSize = picture->getContentSize();
    const platform::Size labelSize = label->getContentSize();
    // A picture 60 wide and a label 100 wide give 60 + 100 + 22 = 182. The height is the label's
    // alone, so a taller picture reaches beyond the node.
    setContentSize(platform::Size(pictureSize.width + labelSize.width + EXTRA_WIDTH, labelSize.height));

    picture->setPosition(PointUtils::pointToParent(picture, this, PointUtils::HPos::LEFT, PointUtils::VPos::CENTER));
    addChild(picture);
    label->setPosition(PointUtils::pointToSibling(label, picture, PointUtils::HPos::OUTSIDE_RIGHT,
                                                  PointUtils::VPos::CENTER, PointUtils::Margin(LABEL_GAP)));
    addChild(label);

    const int index = category.getIndex();
    if (isShifted(index)) {
        // Types 21, 23 and 24 drop the gap of 4; type 25 keeps it. The label must be placed again
        // before the picture moves, otherwise its new position would already contain the shift and
        // the line below would add 20 a second time.
        if (index != penTypeToCategoryIndex(SHARE_A_DAY_TYPE)) {
            label->setPosition(
                PointUtils::pointToSibling(label, picture, PointUtils::HPos::OUTSIDE_RIGHT, PointUtils::VPos::CENTER));
        }
        picture->setPositionX(picture->getPositionX() + SHIFT);
        label->setPositionX(label->getPositionX() + SHIFT);
    }
    return true;
}
