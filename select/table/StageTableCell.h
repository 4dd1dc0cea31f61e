#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Size.h"
#include "platform/base/Vec2.h"
#include "platform/base/Vector.h"
#include "platform/ui/TableViewCell.h"
#include "select/StageIndex.h"
#include "select/table/Folder.h"

#include <functional>
#include <vector>

class LevelCard;
class StageData;
namespace platform {
class Sprite;
}

// One page of the stage table: 12 (four rows of three) or 6 level cards, card i tagged
// i and drawn above the cards after it. In delete mode each card shows a remove button
// in its upper-right corner, and only that button selects the card.
class StageTableCell : public platform::TableViewCell, private zf::core::Uncopyable {
public:
    static constexpr float ANIMATION_DURATION = 0.5f;
    static constexpr float FOLDER_POINT_RAISE = 20.0f;
    static constexpr float SHRUNK_CARD_WIDTH = 170.0f;

    static StageTableCell* create(const platform::Size& size);
    ~StageTableCell() override;

    // Replaces the whole content by cards of the stage datas.
    void createContent(const std::vector<StageData*>& datas, Folder::Type folder, bool affordEnoughSpace, int cellIdx);
    // The folder's kind of card; rank is the card's 1-based place in the folder's list.
    static LevelCard* createLevelCard(Folder::Type folder, StageData* data, int rank, bool affordEnoughSpace);
    // The centre of a slot among cardCount slots, three to a row from the top.
    platform::Vec2 calcCardPosition(int slot, int cardCount, const platform::Size& cardSize) const;

    // The cards burst out of the folder point into their slots.
    void showWithAnimation();
    // The cards gather into the folder point.
    virtual void hideWithAnimation();
    // The cards shrink to the lower-left and to the lower-right corner.
    void hideWithAnimationForFestival();
    void hideWithAnimationForUserStage();

    void showRemoveButtons(bool animated);
    void hideRemoveButtons(bool animated);
    bool isShowingRemoveButton() const { return !_removeButtons.empty(); }
    // Takes the card out with an animation; the cards after it move up a slot, and
    // unless this is the folder's last cell the next cell's first stage slides in.
    // done runs when the moves end.
    void removeLevelCard(LevelCard* card, Folder::Type folder, std::function<void()> done);

    // The card under a point of this cell's space, or null.
    LevelCard* getTouchedCard(const platform::Vec2& point) const;
    LevelCard* getStageCard(const stage::Index& index) const;
    const platform::Vector<LevelCard*>& getStageCards() const { return _cards; }
    bool isEmpty() const { return _cards.empty(); }
    void showLastCard();
    void hideLastCard();

protected:
    StageTableCell() = default;
    bool initWithSize(const platform::Size& size);

    platform::Vec2 getFolderPoint() const;
    // A card's column angle when it stands in the folder.
    static float folderAngle(int slot);
    void clearContent();
    // Clears the page for new cards of the given density.
    void beginContent(bool affordEnoughSpace);
    // Puts a card into its slot among perCell, above the cards after it.
    void placeCard(LevelCard* card, int slot, int perCell);
    // Shrinks every card to SHRUNK_CARD_WIDTH on its way to a point of the cell.
    void shrinkCardsTo(const std::function<platform::Vec2(LevelCard*)>& target);

private:
    platform::Size _cellSize;
    platform::Vector<LevelCard*> _cards;
    std::vector<platform::Sprite*> _removeButtons;
    bool _affordEnoughSpace = false;
};
