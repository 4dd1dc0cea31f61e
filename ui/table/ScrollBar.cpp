/*
 * Draws a track with a thumb and converts a scroll view's content height and offset into the
 * thumb's length and place. The track takes the view's height once, at creation; later updates
 * resize only the thumb. Length and travel are both divided by `scrollRatio`, which keeps the
 * thumb inside the track between the two ends of the content. The owning view reports size and
 * offset changes and calls `attachBesideView` when it enters the scene.
 */
#include "ui/table/ScrollBar.h"

#include "core/PointUtils.h"
#include "platform/base/Ref.h"
#include "platform/render/NineSliceSprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/ui/ScrollView.h"

#include <cmath>
#include <new>

using namespace platform;
using zf::core::PointUtils;

namespace {

constexpr const char* TRACK_FRAME = "scrollbar_back.png";
constexpr const char* THUMB_FRAME = "scrollbar.png";

// Only the middle pixel stretches, so the rounded ends keep their shape.
NineSliceSprite* createStretchable(const char* frameName)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    // An unknown frame name yields null, which makes the bar's init fail, and with it the creation
    // of the view that asked for the bar.
    if (frame == nullptr) {
        return nullptr;
    }
    const Size size = frame->getOriginalSize();
    // The stretchable cell is one point wide and high around the centre: a 20 x 40 frame gives a
    // rectangle starting at 9.5, 19.5.
    return NineSliceSprite::createWithSpriteFrame(frame, Rect(size.width / 2 - 0.5f, size.height / 2 - 0.5f, 1, 1));
}

} // namespace

ScrollBar* ScrollBar::create(ScrollView* view)
{
    auto* bar = new (std::nothrow) ScrollBar();
    return autoreleaseIfInitialized(bar, bar != nullptr && bar->initWithScrollView(view));
}

bool ScrollBar::initWithScrollView(ScrollView* view)
{
    if (view == nullptr || !Node::init()) {
        return false;
    }
    _view = view;
    _track = createStretchable(TRACK_FRAME);
    _thumb = createStretchable(THUMB_FRAME);
    if (_track == nullptr || _thumb == nullptr) {
        return false;
    }
    // As wide as the track's frame, as high as the view shows.
    setContentSize(Size(_track->getOriginalSize().width, view->getViewSize().height));
    _track->setPreferredSize(getContentSize());
    _track->setPosition(PointUtils::pointToParent(_track, this, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    addChild(_track);

    // The track must have its size by now, because the thumb's length is a share of it. A view 300
    // high over content 900 high has ratio 3, so the thumb is 100 long.
    _thumb->setPreferredSize(Size(_thumb->getOriginalSize().width, _track->getContentSize().height / scrollRatio()));
    placeThumb(0);
    addChild(_thumb);
    return true;
}

float ScrollBar::scrollRatio() const
{
    const float ratio = std::fabs(_view->getContentSize().height / _view->getViewSize().height);
    // The lower limit of 1 keeps the thumb no longer than the track; content shorter than the view
    // gives a thumb that fills it.
    return ratio > 1 ? ratio : 1;
}

void ScrollBar::placeThumb(float distanceFromTop)
{
    _thumb->setPosition(PointUtils::pointToParent(_thumb, this, PointUtils::HPos::CENTER, PointUtils::VPos::TOP,
                                                  PointUtils::Margin(distanceFromTop)));
}

void ScrollBar::updateContentSize()
{
    if (_view == nullptr || _track == nullptr || _thumb == nullptr) {
        return;
    }
    _thumb->setPreferredSize(Size(_thumb->getContentSize().width, _track->getContentSize().height / scrollRatio()));
    // The place is reset with the length, so a caller that wants to keep the scroll position must
    // pass the offset again afterwards.
    placeThumb(0);
}

void ScrollBar::setContentOffset(float offsetY)
{
    const float contentHeight = _view->getContentSize().height;
    const float viewHeight = _view->getViewSize().height;
    // Pulled up past the bottom end, or nothing to scroll: the thumb stays.
    if (offsetY > 0 || (offsetY == 0 && contentHeight <= viewHeight)) {
        return;
    }
    // With view 300 and content 900, offset -600 gives 0, the top; -300 gives 300 / 3 = 100; and 0
    // gives 600 / 3 = 200, where the 100 long thumb just meets the track's end.
    const float distance = (contentHeight - viewHeight + offsetY) / scrollRatio();
    // Pulled down past the top, say to -660, the distance is -20, and the thumb is held at 0.
    placeThumb(distance < 0 ? 0 : distance);
}

Vec2 ScrollBar::positionBesideView()
{
    return PointUtils::pointToSibling(this, _view, PointUtils::HPos::RIGHT, PointUtils::VPos::CENTER);
}

void ScrollBar::attachBesideView()
{
    Node* parent = _view->getParent();
    if (parent == nullptr) {
        return;
    }
    setPosition(positionBesideView());
    if (getParent() == parent) {
        return;
    }
    // A node can have only one parent, so a bar still under an earlier one has to leave it before
    // it is added here. The owning view's reference keeps the bar alive in between.
    if (getParent() != nullptr) {
        removeFromParentAndCleanup(true);
    }
    parent->addChild(this);
}
