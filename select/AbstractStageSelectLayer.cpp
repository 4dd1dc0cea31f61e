/*
 * Holds a stage table and one focus stage, and keeps the two in step: scrolling or selecting in
 * the table moves the focus, and show() brings the table to the focus. The focus stage and the
 * listener are retained here, while the table lives as a child node. show() and
 * getFocusStageCard() use the table unchecked, so initWithFocus() must have succeeded first.
 */
#include "select/AbstractStageSelectLayer.h"

#include "game/scene/StageData.h"
#include "select/StageDataUtil.h"
#include "select/table/StageTable.h"
#include "select/table/StageTableCell.h"
#include "ui/LevelCard.h"

#include <new>

AbstractStageSelectLayer::AbstractEventListener* AbstractStageSelectLayer::AbstractEventListener::create()
{
    auto* listener = new (std::nothrow) AbstractEventListener();
    return platform::autoreleaseIfInitialized(listener, listener != nullptr && listener->init());
}

AbstractStageSelectLayer::~AbstractStageSelectLayer()
{
    // Only what assignRetained() took is given back; the table belongs to the node tree.
    platform::safeRelease(_focusStageData);
    platform::safeRelease(_listener);
}

bool AbstractStageSelectLayer::initWithFocus(StageData* focus, const platform::Size& size)
{
    if (!Layer::init()) {
        return false;
    }
    setContentSize(size);
    setFocusStageData(focus);
    makeStageTable(size);
    return _stageTable != nullptr;
}

void AbstractStageSelectLayer::makeStageTable(const platform::Size& size)
{
    _stageTable = StageTable::create(size);
    if (_stageTable == nullptr) {
        return;
    }
    addChild(_stageTable);
    StageTable::EventListener* listener = StageTable::EventListener::create();
    // The lambdas call virtual methods, so a subclass gets the table's events by overriding them.
    listener->stageTableDidScroll = [this](StageData* data) { stageTableDidScroll(data); };
    listener->onStageSelected = [this](StageTableCell* cell, LevelCard* card) { onStageSelected(cell, card); };
    listener->onStageSelectCancelled = [this] { onStageSelectCancelled(); };
    _stageTable->setEventListener(listener);
    _stageTable->hide();
}

void AbstractStageSelectLayer::onStageSelected(StageTableCell* /*cell*/, LevelCard* card)
{
    // A selection without a card leaves the focus where it was.
    if (card != nullptr) {
        setFocusStageData(card->getStageData());
    }
}

void AbstractStageSelectLayer::onStageSelectCancelled() {}

void AbstractStageSelectLayer::stageTableDidScroll(StageData* data)
{
    setFocusStageData(data);
}

LevelCard* AbstractStageSelectLayer::getFocusStageCard()
{
    return _focusStageData != nullptr ? _stageTable->getStageCard(_focusStageData->getIndex()) : nullptr;
}

void AbstractStageSelectLayer::show(LevelSelect::Mode mode)
{
    _mode = mode;
    // The mode is recorded even when it is not one of these two, but the table is then neither
    // reloaded nor shown.
    if (mode != LevelSelect::STAGE_SELECT && mode != LevelSelect::BUILDER_STAGES) {
        return;
    }
    // The reload comes before focus() because the cell index is worked out for this same folder.
    // Without a focus stage the table is shown as the reload left it.
    _stageTable->reloadData(_folderType);
    if (_focusStageData != nullptr) {
        _stageTable->focus(StageDataUtil::getStageCellIdxFromStageDataIndex(
            _focusStageData->getIndex(), _stageTable->isAffordEnoughSpace(), _folderType));
    }
    _stageTable->show();
}

void AbstractStageSelectLayer::setFocusStageData(StageData* data)
{
    platform::assignRetained(_focusStageData, data);
}

void AbstractStageSelectLayer::setEventListener(AbstractEventListener* listener)
{
    platform::assignRetained(_listener, listener);
}
