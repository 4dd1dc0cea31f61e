#pragma once

namespace service {
namespace request {

// Every kind of game-API request; the numbers are stored in the failed-request cache.
enum Type : int {
    GAME_GLOBAL_INFO = 1,
    USER_LOGIN = 2,
    USER_UPDATE = 3,
    CRAFT_DIFFICULTY_AREAS = 4,
    CRAFT_STAGE_DELETE = 5,
    CRAFT_STAGE_DETAIL = 6,
    CRAFT_STAGE_DIFFICULTY_STAGES = 7,
    CRAFT_STAGE_FAVORITE_ADD = 8,
    CRAFT_STAGE_FAVORITE_DELETE = 9,
    CRAFT_STAGE_LIKE_ADD = 10,
    CRAFT_STAGE_LIKE_DELETE = 11,
    CRAFT_STAGE_PICKUPS = 12,
    CRAFT_STAGE_SAVE = 14,
    CRAFT_STAGE_SELF_FAVORITES = 15,
    CRAFT_STAGE_SELF_STAGES = 16,
    CRAFT_STAGE_STAGES = 17,
    CRAFT_STAGE_USER_STAGES = 18,
    CRAFT_TREND_AREAS = 19,
    CRAFT_USER_DETAIL = 20,
    CRAFT_USER_POPULAR_LIKE = 21,
    FESTIVAL_INFO = 22,
    // What the like and favourite requests report for an action that is neither add nor delete.
    UNKNOWN_ACTION = 23,
};

} // namespace request
} // namespace service
