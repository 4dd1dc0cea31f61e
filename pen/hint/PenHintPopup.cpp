/*
 * Fills a popup card with a category's dimmed, locked thumbnail and its hint frame. The base class
 * has to be initialised first, because everything here is added to its card. Thumbnail, shader,
 * lock and frame are each optional: a missing one is left out and the popup still opens.
 */
#include "pen/hint/PenHintPopup.h"

#include "core/PointUtils.h"
#include "pen/PenFactory.h"
#include "pen/hint/PenHintFrame.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "ui/effect/GrayScaleShader.h"

#include <new>

using zf::core::PointUtils;

namespace {

const platform::Size CARD_SIZE(920, 500);
constexpr analytics::screen::Type PEN_HINT_SCREEN = static_cast<analytics::screen::Type>(11);

} // namespace

PenHintPopup* PenHintPopup::create(int categoryIndex, const Callback& callback)
{
    // Checked here because getCategoryData falls back to the first category for an unknown index,
    // which would show the hint of the wrong pen.
    if (!PenFactory::isCategoryExists(categoryIndex)) {
        return nullptr;
    }
    auto* popup = new (std::nothrow) PenHintPopup();
    return platform::autoreleaseIfInitialized(popup,
                                              popup != nullptr && popup->initWithCategory(categoryIndex, callback));
}

analytics::screen::Type PenHintPopup::getScreenType() const
{
    return PEN_HINT_SCREEN;
}

bool PenHintPopup::initWithCategory(int categoryIndex, const Callback& callback)
{
    if (!ClosablePopup::init(callback, CARD_SIZE)) {
        return false;
    }
    // A missing picture leaves the popup with its title and close button.
    if (platform::Sprite* thumbnail =
            platform::Sprite::createWithSpriteFrameName(PenFactory::getThumbnailName(categoryIndex, 0))) {
        thumbnail->setPosition(
            PointUtils::pointToParent(thumbnail, card, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
        card->addChild(thumbnail);
        // Without the shader the thumbnail keeps its colours and is only dimmed by the opacity
        // below, 100 out of 255.
        if (platform::GLProgram* gray = GrayScaleShader::getShaderProgram()) {
            thumbnail->setGLProgram(gray);
        }
        thumbnail->setOpacity(LOCKED_OPACITY);
        if (platform::Sprite* lock = platform::Sprite::createWithSpriteFrameName(LOCK_FRAME)) {
            lock->setScale(LOCK_SCALE);
            // The lock is a child of the thumbnail, so its position is worked out within the
            // thumbnail, not the card.
            lock->setPosition(
                PointUtils::pointToParent(lock, thumbnail, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
            thumbnail->addChild(lock);
        }
    }
    if (PenHintFrame* frame = PenHintFrame::create(PenFactory::getCategoryData(categoryIndex))) {
        // The anchor becomes the middle of the bottom edge before the position is worked out.
        frame->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        frame->setPosition(PointUtils::pointToParent(frame, card, PointUtils::HPos::CENTER, PointUtils::VPos::BOTTOM,
                                                     PointUtils::Margin(0.0f, FRAME_BOTTOM_MARGIN)));
        card->addChild(frame);
    }
    return true;
}
