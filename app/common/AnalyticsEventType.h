#pragma once

#include <string>

class Pen;

// The analytics events of the game and their texts; a value a table lacks reads "".
namespace analytics {
namespace event {

// The event categories.
enum Type : int {
    AD = 0,
    CRAFT_PLAY = 1,
    CRAFT_EDITOR = 2,
    LAUNCH = 3,
    NEXT = 4,
    PEN = 5,
    PLAY = 6,
    FESTIVAL = 7,
    PUSH_NOTIFICATION_CONFIRM = 8,
    SHARE_IMAGE = 9,
    SHARE_FUNCTION_TYPE = 10,
    SHARE_VIDEO = 11,
};
std::string toString(Type type);

namespace launch {
// How the application came up: started, or back from the background.
enum Type : int {
    LAUNCHED = 0,
    LAUNCHED_FROM_BACKGROUND = 1,
};
std::string toString(Type type);
} // namespace launch

namespace share {
// Successful image shares, by what was shared.
enum Type : int {
    PLINKORA = 0,
    STARTING_PLINKORA = 1,
    HEART_RECOVERY = 2,
    GET_PEN = 3,
    CRAFT_STAGE = 4,
    CRAFT_PLAY_RESULT = 5,
    PLAY_RESULT = 6,
    FESTIVAL_PLAY_RESULT = 7,
};
std::string toString(Type type);

namespace video {
enum Type : int {
    EVERYPLAY = 0,
};
std::string toString(Type type);
} // namespace video
} // namespace share

namespace play {
// Story plays; each has a text for a stage not yet cleared (false) and one cleared (true).
enum Type : int {
    CLEAR = 0,
    GAMEOVER = 1,
    MOVE_NEXT = 2,
    REPLAY_VIDEO = 3,
    RETRY = 4,
    SHARE_STAGE_CLEAR = 5,
    START = 6,
};
std::string toString(Type type, bool flag);
} // namespace play

namespace festival {
// Festival plays, with two texts like the story plays.
enum Type : int {
    CLEAR = 0,
    GAMEOVER = 1,
    MOVE_NEXT = 2,
    REPLAY_VIDEO = 3,
    RETRY = 4,
    SHARE_STAGE_CLEAR = 5,
    START = 6,
};
std::string toString(Type type, bool flag);
} // namespace festival

namespace pen {
enum Type : int {
    PLAY = 0,
    PURCHASE_BY_COIN = 2,
    TRY = 3,
    USE = 4,
    CHANGE = 5,
};
std::string toString(Type type);
// The pen's texture name for USE, else the prefix of the pen's category.
std::string toLabel(Type type, const Pen& pen);
} // namespace pen

namespace ad {
enum Type : int {
    WATCH_INTERSTITIAL = 0,
    WATCH_VIDEO = 3,
};
std::string toString(Type type);
} // namespace ad

namespace notification {
enum Type : int {
    CHOICE_OK = 0,
    CHOICE_AFTER = 1,
};
std::string toString(Type type);
} // namespace notification

namespace craft {
namespace play {
enum Type : int {
    RETRIED = 0,
    CLEARED = 1,
    GAMEOVERED = 2,
    REPLAYED = 3,
    PLAYED = 4,
    PLAYED_FROM_DEEP_LINK = 5,
    PLAYED_MY_STAGE = 6,
    FAVORITED = 7,
    UNFAVORITED = 8,
    UNLIKED = 9,
    LIKED = 10,
};
std::string toString(Type type);
} // namespace play

namespace builder {
enum Type : int {
    CREATED = 0,
    EDITED = 1,
    REMOVED = 2,
    TUTORIAL_STARTED = 3,
    TUTORIAL_FINISHED = 4,
    TEMPLATE_SELECTED = 5,
    CLEARED_WHILE_EDITING = 6,
    RETRIED_WHILE_EDITING = 7,
    PLAYED_WHILE_EDITING = 8,
    PUBLISHED = 9,
    UPDATED = 10,
};
std::string toString(Type type);
} // namespace builder
} // namespace craft

} // namespace event
} // namespace analytics
