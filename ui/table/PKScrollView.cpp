/*
 * Couples a scroll view with its bar and keeps the thumb in step with the content. Direct offset
 * changes, delegate reports and content resizes all end in calls to the bar. The overrides that
 * the base can reach during its own init check `_bar` for null, as the bar is created only after
 * that init.
 */
#include "ui/table/PKScrollView.h"

#include "platform/base/Ref.h"
#include "ui/table/ScrollBar.h"

#include <new>

using namespace platform;

PKScrollView* PKScrollView::create(const Size& viewSize, Node* container)
{
    auto* view = new (std::nothrow) PKScrollView();
    return autoreleaseIfInitialized(view, view != nullptr && view->initWithBar(viewSize, container));
}

PKScrollView::~PKScrollView()
{
    safeRelease(_bar);
}

bool PKScrollView::initWithBar(const Size& viewSize, Node* container)
{
    if (!ScrollView::initWithViewSize(viewSize, container)) {
        return false;
    }
    ScrollView::setDelegate(this);
    // The view holds its own reference, because the bar has no parent until `onEnter`. The
    // destructor gives it back.
    assignRetained(_bar, ScrollBar::create(this));
    if (_bar == nullptr) {
        return false;
    }
    setContentOffset(minContainerOffset());
    return true;
}

void PKScrollView::setContentOffset(const Vec2& offset, bool animated)
{
    ScrollView::setContentOffset(offset, animated);
    // With `animated` set, the bar receives the target offset, not the place the content has
    // reached so far.
    if (_bar != nullptr) {
        _bar->setContentOffset(offset.y);
    }
}

void PKScrollView::setContentSize(const Size& size)
{
    ScrollView::setContentSize(size);
    if (_bar == nullptr) {
        return;
    }
    // The bar's update sends the thumb to the top, so the present offset must be applied after it;
    // the other way round the thumb would lose its place.
    _bar->updateContentSize();
    _bar->setContentOffset(getContentOffset().y);
    if (_bar->getParent() != nullptr) {
        _bar->setPosition(calcVerticalBarPos());
    }
}

void PKScrollView::setShowsVerticalScrollIndicator(bool show)
{
    _bar->setVisible(show);
}

Vec2 PKScrollView::calcVerticalBarPos() const
{
    return _bar->positionBesideView();
}

void PKScrollView::onEnter()
{
    ScrollView::onEnter();
    // Attaching waits until now because a view entering the scene as a child has its parent by
    // then, and the bar needs that parent.
    _bar->attachBesideView();
}

void PKScrollView::scrollViewDidScroll(ScrollView*)
{
    if (_bar != nullptr) {
        _bar->setContentOffset(getContentOffset().y);
    }
}
