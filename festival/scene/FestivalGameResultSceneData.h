#pragma once

#include "festival/data/FestivalStageState.h"
#include "game/scene/result/AbstractGameResultSceneData.h"

class FestivalPackData;
class ItemPack;
class StageData;

// What the festival result is opened with: the played level and grid paper, the pack,
// the stage, how the play ended and the reward the play paid (or null).
class FestivalGameResultSceneData : public AbstractGameResultSceneData {
public:
    static FestivalGameResultSceneData* create(Level* level, GraphPaper::Type graphType, FestivalPackData* pack,
                                               StageData* stage, festival::stage::ClearState state, ItemPack* itemPack);
    ~FestivalGameResultSceneData() override;

    FestivalPackData* getPackData() const { return _pack; }
    StageData* getStageData() const { return _stage; }
    ItemPack* getItemPack() const { return _itemPack; }
    festival::stage::ClearState getClearState() const { return _clearState; }
    bool isCompleted() const;
    bool isFirstComplete() const { return _clearState == festival::stage::FIRST_CLEAR; }

    // The result sheets, then "home_scene" and "pen_hint".
    std::vector<std::string> getSpriteFramesFiles() const override;

private:
    FestivalGameResultSceneData() = default;
    bool initWithPlay(Level* level, GraphPaper::Type graphType, FestivalPackData* pack, StageData* stage,
                      festival::stage::ClearState state, ItemPack* itemPack);

    FestivalPackData* _pack = nullptr;
    StageData* _stage = nullptr;
    festival::stage::ClearState _clearState = festival::stage::NOT_FINISHED;
    ItemPack* _itemPack = nullptr;
};
