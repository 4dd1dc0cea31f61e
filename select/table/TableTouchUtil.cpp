/*
 * Reads and clears the table's touch mark, then tests the touch's location against the table's
 * box.
 */
#include "select/table/TableTouchUtil.h"

#include "platform/scene/Touch.h"
#include "platform/ui/TableView.h"

platform::TableViewCell* TableTouchUtil::takeTouchedCell(platform::TableView* table, const platform::Touch* touch)
{
    platform::TableViewCell* cell = table->getTouchedCell();
    table->clearTouchedCell();
    if (cell == nullptr) {
        return nullptr;
    }
    platform::Rect box = table->getBoundingBox();
    if (table->getParent() != nullptr) {
        // The box origin is relative to the parent, so without this step a moved parent would
        // shift the test.
        box.origin = table->getParent()->convertToWorldSpace(box.origin);
    }
    return box.containsPoint(touch->getLocation()) ? cell : nullptr;
}
