#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Size.h"
#include "platform/ui/TableViewCell.h"
#include "select/table/Folder.h"

#include <map>
#include <string>
#include <vector>

class Card;
class StageData;

// One area of the area strip: two plain cards fanned out under the level card of the
// area's first stage, with a caption under the stack: the story progress, or the
// localised name of a pickup group, a hot time range or a level difficulty.
class AreaTableCell : public platform::TableViewCell, private zf::core::Uncopyable {
public:
    static constexpr float STACK_RAISE = 20.0f;
    static constexpr float CAPTION_GAP = 50.0f;

    // Localisation keys of the hot and level areas by area index (area-cell index - 1).
    static const std::map<int, std::string> HOT_AREA_NAMES;
    static const std::map<int, std::string> LEVEL_AREA_NAMES;

    static AreaTableCell* create(const platform::Size& size);
    ~AreaTableCell() override;

    // Leaves the cell empty, as the end cells are.
    void removeContent();
    // Replaces the content; cleared and total are the story area's progress.
    void createContent(StageData* data, Folder::Type folder, int cleared, int total);
    // The level card on top, or null.
    Card* getTopCard() const;
    StageData* getStageData() const { return _stageData; }
    const std::vector<Card*>& getCards() const { return _cards; }

protected:
    AreaTableCell() = default;
    bool initWithSize(const platform::Size& size);

private:
    void addStoryCaption(const Card* levelCard, int cleared, int total);
    void addAreaCaption(const Card* levelCard, const std::string& key);

    platform::Size _cellSize;
    std::vector<Card*> _cards;
    StageData* _stageData = nullptr;
};
