#pragma once

#include "app/common/PlinkoraSceneData.h"
#include "ui/GraphPaper.h"

#include <string>
#include <vector>

class Level;

// What every result scene is opened with: the very stage node that was played, with
// the player's lines and the bodies where they came to rest, and the grid paper the
// play showed behind it.
class AbstractGameResultSceneData : public PlinkoraSceneData {
public:
    ~AbstractGameResultSceneData() override = 0;

    Level* getPlayedLevel() const { return _playedLevel; }
    GraphPaper::Type getGraphType() const { return _graphType; }

    // "game_scene", "game_result_scene", "objects"; no music of its own.
    std::vector<std::string> getSpriteFramesFiles() const override;
    // "se_failure_badge", "se_clear_badge", "se_select".
    std::vector<std::string> getSEFiles() const override;

protected:
    AbstractGameResultSceneData() = default;
    bool initWithLevel(Level* playedLevel, GraphPaper::Type graphType);

private:
    Level* _playedLevel = nullptr;
    GraphPaper::Type _graphType = GraphPaper::NONE;
};
