/*
 * Builds a popup card around a pen carousel and hands one pen to the callback when it ends. The
 * popup keeps the callback and the pen index given at creation; the selector fetches the callback
 * through the popup and calls it with the chosen pen, while the popup's own button calls it with
 * the pen made from the kept index.
 */
#include "pen/trial/PenChangePopup.h"

#include "core/PointUtils.h"
#include "pen/PenFactory.h"
#include "pen/trial/PenChangeSelector.h"
#include "platform/render/LayerColor.h"

#include <new>

using zf::core::PointUtils;

namespace {

const platform::Size CARD_SIZE(920, 500);
constexpr analytics::screen::Type PEN_CHANGE_SCREEN = static_cast<analytics::screen::Type>(10);

} // namespace

PenChangePopup* PenChangePopup::create(int penIndex, const std::vector<Category>& categories,
                                       const PenCallback& penCallback)
{
    auto* popup = new (std::nothrow) PenChangePopup();
    return platform::autoreleaseIfInitialized(
        popup, popup != nullptr && popup->initWithCategories(penIndex, categories, penCallback));
}

analytics::screen::Type PenChangePopup::getScreenType() const
{
    return PEN_CHANGE_SCREEN;
}

bool PenChangePopup::initWithCategories(int penIndex, const std::vector<Category>& categories,
                                        const PenCallback& callback)
{
    if (!ClosablePopup::init(nullptr, CARD_SIZE)) {
        return false;
    }
    currentPenIndex = penIndex;
    penCallback = callback;
    selector = PenChangeSelector::create(this, PenFactory::create(penIndex).getCategory(), categories);
    if (selector == nullptr) {
        return false;
    }
    // The card is passed explicitly because the selector gets its parent only on the next line.
    selector->setPosition(
        PointUtils::pointToParent(selector, card, PointUtils::HPos::CENTER, PointUtils::VPos::BOTTOM));
    card->addChild(selector);
    return true;
}

void PenChangePopup::onTouchButton(platform::Ref* sender)
{
    // Closing may free the popup; the callback is kept apart.
    const PenCallback kept = penCallback;
    // Copied for the same reason as the callback: no member may be read after the base class has
    // closed the popup.
    const int penIndex = currentPenIndex;
    ClosablePopup::onTouchButton(sender);
    if (kept) {
        kept(PenFactory::create(penIndex));
    }
}
