#pragma once

#include <string>

namespace platform {
class NineSliceSprite;
class Node;
} // namespace platform

// The small plates a user-stage card carries in its top-left corner: an icon and a short
// text on a coloured ground that grows with the text. Every call builds a new board.
class BoardFactory {
public:
    static constexpr const char* BACK_FRAME = "card_board_back.png";
    static constexpr const char* PRIVATE_KEY = "STAGE_STATE_PRIVATE";
    static constexpr float HEIGHT = 30.0f;
    static constexpr float LEFT_MARGIN = 5.0f;
    static constexpr float ICON_GAP = 10.0f;
    static constexpr float RIGHT_MARGIN = 15.0f;
    static constexpr float FONT_SIZE = 20.0f;
    static constexpr float CORNER_MARGIN = 10.0f;

    BoardFactory() = delete;

    static platform::NineSliceSprite* createPrivateBoard();
    static platform::NineSliceSprite* createLikeBoard(int likes);
    static platform::NineSliceSprite* createTimeBoard(int seconds);
    static platform::NineSliceSprite* createClearBoard(float percent);
    static platform::NineSliceSprite* createTopBuilderBoard(int rank);

    // Puts the board 10 points in from the card's top-left corner; a null board is left out.
    static void addToCorner(platform::NineSliceSprite* board, platform::Node* card, int zOrder = 0);

    // "100 %" for exactly 100, else two decimals: "33.33 %".
    static std::string clearRateText(float percent);
};
