#pragma once

#include "app/common/PlinkoraSceneData.h"
#include "select/LevelSelectMode.h"
#include "select/StageIndex.h"
#include "select/table/Folder.h"

// What the hub opens on: a folder, a browser view and the stage to focus (for festival
// stages the pack position n as (n / 12, n % 12)).
class LevelSelectSceneData : public PlinkoraSceneData {
public:
    static LevelSelectSceneData* create(Folder::Type folder, LevelSelect::Mode mode, const stage::Index& index);

    Folder::Type getFolderType() const { return _folder; }
    LevelSelect::Mode getMode() const { return _mode; }
    const stage::Index& getIndex() const { return _index; }

    std::vector<std::string> getSpriteFramesFiles() const override;
    // The user-stage popups' sheet, which only those popups show, and the flags, which the
    // scene reads in bands once it has entered.
    std::vector<std::string> getSpriteFramesFilesReadOnLookUp() const override;
    std::vector<std::string> getSEFiles() const override;

private:
    LevelSelectSceneData(Folder::Type folder, LevelSelect::Mode mode, const stage::Index& index)
        : _folder(folder), _mode(mode), _index(index)
    {
    }

    Folder::Type _folder;
    LevelSelect::Mode _mode;
    stage::Index _index;
};
