#pragma once

#include "select/Folder.h"
#include "select/LevelSelectMode.h"
#include "app/PlinkoraSceneData.h"
#include "select/StageIndex.h"

// What the hub shows: a folder, a browser view and the stage or area to focus.
class LevelSelectSceneData : public PlinkoraSceneData {
public:
    static LevelSelectSceneData* create(Folder::Type folder, LevelSelect::Mode mode, const stage::Index& index);

    Folder::Type getFolder() const { return _folder; }
    LevelSelect::Mode getMode() const { return _mode; }
    const stage::Index& getIndex() const { return _index; }

private:
    LevelSelectSceneData(Folder::Type folder, LevelSelect::Mode mode, const stage::Index& index)
        : _folder(folder), _mode(mode), _index(index)
    {
    }

    Folder::Type _folder;
    LevelSelect::Mode _mode;
    stage::Index _index;
};
