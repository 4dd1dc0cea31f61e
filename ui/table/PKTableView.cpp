/*
 * Couples a table view with its bar. The base does its own work first in each override, and the
 * bar then reads the resulting content size or offset. Creation follows a fixed order: base, bar,
 * data source, first content size. The scroll overrides check `_bar` for null because they can run
 * before the bar exists; the other methods count on a finished init.
 */
#include "ui/table/PKTableView.h"

#include "platform/base/Ref.h"
#include "platform/ui/TableViewCell.h"
#include "ui/table/ScrollBar.h"

#include <new>

using namespace platform;

PKTableView* PKTableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container)
{
    auto* table = new (std::nothrow) PKTableView();
    return autoreleaseIfInitialized(table, table != nullptr && table->initWithBar(dataSource, viewSize, container));
}

PKTableView::~PKTableView()
{
    safeRelease(_bar);
}

bool PKTableView::initWithBar(TableViewDataSource* dataSource, const Size& viewSize, Node* container)
{
    if (!TableView::initWithViewSize(viewSize, container)) {
        return false;
    }
    // Retained by the table, since the bar joins a parent only in `onEnter`; released in the
    // destructor.
    assignRetained(_bar, ScrollBar::create(this));
    if (_bar == nullptr) {
        return false;
    }
    setDataSource(dataSource);
    // Needs both steps above it: the content size comes from the data source's cells, and this
    // class's `updateContentSize` uses the bar without a check.
    updateContentSize();
    return true;
}

void PKTableView::reloadData()
{
    TableView::reloadData();
    // Measured after the base has reloaded, so the thumb's length fits the new rows and not the
    // old ones.
    _bar->updateContentSize();
}

void PKTableView::setContentOffset(const Vec2& offset, bool animated)
{
    TableView::setContentOffset(offset, animated);
    if (_bar != nullptr) {
        _bar->setContentOffset(offset.y);
    }
}

void PKTableView::updateContentSize()
{
    TableView::updateContentSize();
    _bar->updateContentSize();
}

void PKTableView::setShowsVerticalScrollIndicator(bool show)
{
    _bar->setVisible(show);
}

Vec2 PKTableView::calcVerticalBarPos() const
{
    return _bar->positionBesideView();
}

void PKTableView::onEnter()
{
    TableView::onEnter();
    _bar->attachBesideView();
}

void PKTableView::scrollViewDidScroll(ScrollView* view)
{
    TableView::scrollViewDidScroll(view);
    if (_bar != nullptr) {
        // Reads the table's present offset, so during a scroll the thumb follows the content step
        // by step.
        _bar->setContentOffset(getContentOffset().y);
    }
}
