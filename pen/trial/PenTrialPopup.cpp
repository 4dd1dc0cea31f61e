/*
 * Builds the trial offer's card around a carousel of categories and reports a pen together with
 * the popup itself. The popup keeps the callback and the player's pen index; its own button
 * reports that pen, while the selector fetches the callback through the popup to report the pen to
 * try.
 */
#include "pen/trial/PenTrialPopup.h"

#include "core/PointUtils.h"
#include "pen/PenFactory.h"
#include "pen/trial/PenTrialSelector.h"
#include "platform/render/LayerColor.h"

#include <new>

using zf::core::PointUtils;

namespace {

const platform::Size CARD_SIZE(920, 500);
constexpr analytics::screen::Type PEN_TRIAL_SCREEN = static_cast<analytics::screen::Type>(12);

} // namespace

PenTrialPopup* PenTrialPopup::create(const std::vector<Category>& categories, int penIndex,
                                     const PenCallback& penCallback)
{
    // Refused before anything is allocated, because the selector needs a first category to focus.
    if (categories.empty()) {
        return nullptr;
    }
    auto* popup = new (std::nothrow) PenTrialPopup();
    return platform::autoreleaseIfInitialized(
        popup, popup != nullptr && popup->initWithCategories(categories, penIndex, penCallback));
}

analytics::screen::Type PenTrialPopup::getScreenType() const
{
    return PEN_TRIAL_SCREEN;
}

bool PenTrialPopup::initWithCategories(const std::vector<Category>& categories, int penIndex,
                                       const PenCallback& callback)
{
    if (!ClosablePopup::init(nullptr, CARD_SIZE)) {
        return false;
    }
    currentPenIndex = penIndex;
    penCallback = callback;
    selector = PenTrialSelector::create(this, categories);
    if (selector == nullptr) {
        return false;
    }
    selector->setPosition(
        PointUtils::pointToParent(selector, card, PointUtils::HPos::CENTER, PointUtils::VPos::BOTTOM));
    card->addChild(selector);
    return true;
}

void PenTrialPopup::onTouchButton(platform::Ref* sender)
{
    // The callback may free the popup's last owner; keep it alive until we are done.
    retain();
    // The callback runs here while the popup is still open; on the selector's try button the popup
    // is closed first and the callback runs afterwards.
    if (penCallback) {
        penCallback(this, PenFactory::create(currentPenIndex));
    }
    ClosablePopup::onTouchButton(sender);
    release();
}
