#pragma once

#include "app/common/PlinkoraScene.h"

class CraftTemplateSelectSceneData;
class CraftTemplateTable;
class LevelCard;

namespace platform {
class TableViewCell;
}

// The template picker of a new stage: the twelve layouts as cards; a chosen one opens
// the editor on a new, unsaved stage. Back returns to the player's own stages, except
// while the editor tutorial runs.
class CraftTemplateSelectScene : public PlinkoraScene {
public:
    static constexpr float EDITOR_TRANSITION_SECONDS = 0.4f;
    static constexpr float BACK_TRANSITION_SECONDS = 0.4f;
    static const platform::Color3B TEXT_GREY;

    static CraftTemplateSelectScene* create(CraftTemplateSelectSceneData* data);
    ~CraftTemplateSelectScene() override;

    void onStageSelected(LevelCard* card);
    void onCellCreated(platform::TableViewCell* cell);
    void backToLevelSelect();
    void onAndroidBackKeyTouched() override;
    analytics::screen::Type getScreenType() const override;

    CraftTemplateTable* getTable() const { return _table; }

protected:
    bool initialize() override;

private:
    CraftTemplateSelectScene() = default;

    CraftTemplateSelectSceneData* _data = nullptr;
    CraftTemplateTable* _table = nullptr;
};
