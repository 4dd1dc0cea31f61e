#pragma once

#include "ui/table/PlinkoraTableViewCell.h"

class ItemPack;

// One reward of the festival progress carousel: the reward's picture, stamped complete
// when reached, with a gold amount when it is the next to reach, grey when later. The
// popup scales and shifts its content, not the cell.
class FestivalProgressTableViewCell : public PlinkoraTableViewCell {
public:
    enum Type : int {
        REACHED = 0,
        NEXT = 1,
        LATER = 2,
        NONE = 3,
    };

    static constexpr float WIDTH = 220.0f;
    static constexpr float HEIGHT = 280.0f;
    static constexpr const char* COMPLETE_STAMP = "festival_progress_complete.png";
    static const platform::Color3B NEXT_AMOUNT_COLOR;

    // A recycled progress cell of the table rebuilt, or a new one; a reward that cannot be
    // drawn leaves the cell empty.
    static FestivalProgressTableViewCell* create(platform::TableView* table, std::ptrdiff_t index, ItemPack* itemPack,
                                                 Type type);
    static platform::Size cellSizeForTable(platform::TableView* table);
    static platform::Size tableCellSizeForIndex(platform::TableView* table, std::ptrdiff_t index);
    ~FestivalProgressTableViewCell() override;

    // Scales the content, which stays at the cell's centre.
    using PlinkoraTableViewCell::setScale;
    void setScale(float scale) override;
    // Puts the content at the cell's centre moved by x.
    void setOffset(float x);

    Type getType() const { return _type; }
    platform::Node* getContent() const { return _content; }

private:
    FestivalProgressTableViewCell() = default;
    bool createSubviews(platform::TableView* table, std::ptrdiff_t index, ItemPack* itemPack, Type type);

    ItemPack* _itemPack = nullptr;
    Type _type = NONE;
    platform::Node* _content = nullptr;
};
