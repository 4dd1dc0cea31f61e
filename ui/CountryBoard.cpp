/*
 * Assembles the entry from a flag at the left and a name label beside it, both derived from the
 * same country code. The flag is placed first, since the label's width limit and position depend
 * on it.
 */
#include "ui/CountryBoard.h"

#include "core/PointUtils.h"
#include "core/localize/Country.h"
#include "core/localize/LabelUtils.h"
#include "platform/text/Label.h"
#include "ui/CountryFlag.h"

using namespace platform;
using zf::core::PointUtils;

CountryBoard* CountryBoard::create(const std::string& code)
{
    auto* board = new CountryBoard();
    return autoreleaseIfInitialized(board, board->initWithCountryCode(code));
}

bool CountryBoard::initWithCountryCode(const std::string& code)
{
    if (!Node::init()) {
        return false;
    }
    _code = code;
    setContentSize(Size(300, 90));
    setAnchorPoint(Vec2(0.5f, 0.5f));

    CountryFlag* flag = CountryFlag::create(code, CountryFlag::SMALL);
    Label* name = zf::core::LabelUtils::createLabel(zf::core::Country::getCountryName(code), 22, Color3B(69, 69, 69));
    // Both parts are checked before either is added, so a missing one fails the whole entry.
    if (flag == nullptr || name == nullptr) {
        return false;
    }
    flag->setPosition(PointUtils::pointToParent(flag, this, PointUtils::HPos::LEFT, PointUtils::VPos::CENTER,
                                                PointUtils::Margin(30, 0)));
    addChild(flag);

    // Set before positioning, because wrapping a long name changes the label's size, which its
    // position is worked out from.
    name->setMaxLineWidth(300 - flag->getContentSize().width - 10);
    name->setPosition(PointUtils::pointToSibling(name, flag, PointUtils::HPos::OUTSIDE_RIGHT, PointUtils::VPos::CENTER,
                                                 PointUtils::Margin(10, 0)));
    addChild(name);
    return true;
}
