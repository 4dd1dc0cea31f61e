#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"
#include "platform/base/Size.h"
#include "platform/scene/Layer.h"
#include "select/LevelSelectMode.h"
#include "select/table/Folder.h"

#include <functional>

class LevelCard;
class StageData;
class StageTable;
class StageTableCell;

// What any stage browser needs: the stage table, the stage in focus, the view shown, the
// folder browsed and the listener told of every step.
class AbstractStageSelectLayer : public platform::Layer, public zf::core::Uncopyable {
public:
    // The record of callbacks the owner fills; an empty member is not called.
    class AbstractEventListener : public platform::Ref, public zf::core::Uncopyable {
    public:
        static AbstractEventListener* create();
        virtual bool init() { return true; }

        std::function<void()> onStageSelectCancelled;

    protected:
        AbstractEventListener() = default;
    };

    ~AbstractStageSelectLayer() override;

    virtual void onStageSelected(StageTableCell* cell, LevelCard* card);
    virtual void onStageSelectCancelled();
    virtual void stageTableDidScroll(StageData* data);
    // The stage table's card of the focus stage; null without one.
    virtual LevelCard* getFocusStageCard();

    // Reloads the stage table for the folder, focuses the focus stage's cell and shows it.
    void show(LevelSelect::Mode mode);

    LevelSelect::Mode getMode() const { return _mode; }
    Folder::Type getFolderType() const { return _folderType; }
    void setFolderType(Folder::Type type) { _folderType = type; }
    StageTable* getStageTable() const { return _stageTable; }
    StageData* getFocusStageData() const { return _focusStageData; }
    // Null allowed.
    void setFocusStageData(StageData* data);
    AbstractEventListener* getEventListener() const { return _listener; }
    void setEventListener(AbstractEventListener* listener);

protected:
    AbstractStageSelectLayer() = default;
    bool initWithFocus(StageData* focus, const platform::Size& size);
    void setMode(LevelSelect::Mode mode) { _mode = mode; }

private:
    void makeStageTable(const platform::Size& size);

    StageData* _focusStageData = nullptr;
    StageTable* _stageTable = nullptr;
    LevelSelect::Mode _mode = static_cast<LevelSelect::Mode>(0);
    AbstractEventListener* _listener = nullptr;
    Folder::Type _folderType = Folder::BASIC;
};
