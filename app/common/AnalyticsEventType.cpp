/*
 * Turns analytics event values into the texts that get reported. One toString for each event
 * namespace holds a table and passes it to a shared lookUp helper; the play and festival kinds add
 * a flag that chooses between two texts. AnalyticsUtil pairs the results, taking a category text
 * from the outer toString and an attribute text from an inner one. The tables are function-local
 * statics, built on the first call and only read afterwards, so no setup call has to come first.
 */
#include "app/common/AnalyticsEventType.h"

#include "pen/Pen.h"
#include "pen/PenFactory.h"

#include <map>
#include <utility>

namespace {

// Key is deduced from both arguments, so the table and the key must use the same enum; a value of
// another namespace's Type does not compile.
template <typename Key>
std::string lookUp(const std::map<Key, std::string>& table, Key key)
{
    // find works on the const table, where operator[] would not compile because it inserts missing
    // keys. The text is returned as a copy, so callers hold no reference into the table.
    const auto found = table.find(key);
    return found != table.end() ? found->second : std::string();
}

// A play's two texts: not cleared yet, cleared.
template <typename Key>
std::string lookUp(const std::map<Key, std::pair<std::string, std::string>>& table, Key key, bool flag)
{
    // The key is searched before the flag is looked at, so a missing key gives the same result for
    // either flag.
    const auto found = table.find(key);
    if (found == table.end()) {
        return "";
    }
    // False takes the first text and true the second: RETRY with true in the play table gives
    // "Retry but already cleared".
    return flag ? found->second.second : found->second.first;
}

} // namespace

namespace analytics {
namespace event {

std::string toString(Type type)
{
    // Type has int as its fixed base, so a cast from 12, one past SHARE_VIDEO, is still a legal
    // value; it misses the table instead of failing.
    static const std::map<Type, std::string> table = {
        {AD, "Ad"},
        {CRAFT_PLAY, "Craft Play"},
        {CRAFT_EDITOR, "Craft Editor"},
        {LAUNCH, "Launch"},
        {NEXT, "Next"},
        {PEN, "Pen"},
        {PLAY, "Play"},
        {FESTIVAL, "Festival"},
        {PUSH_NOTIFICATION_CONFIRM, "Push Notification Confirm"},
        {SHARE_IMAGE, "Share Image"},
        {SHARE_FUNCTION_TYPE, "Share Function Type"},
        {SHARE_VIDEO, "Share Video"},
    };
    return lookUp(table, type);
}

// The qualified name makes Type and the enumerators resolve in the launch namespace first, which
// is how the same short names mean a different enum in each definition below.
std::string launch::toString(Type type)
{
    static const std::map<Type, std::string> table = {
        {LAUNCHED, "Launched"},
        {LAUNCHED_FROM_BACKGROUND, "Launched from Background"},
    };
    return lookUp(table, type);
}

std::string share::toString(Type type)
{
    // AnalyticsUtil submits these as attributes under "Share Image", so rewording a row changes
    // what is reported: PLAY_RESULT goes out as "Share Play Result".
    static const std::map<Type, std::string> table = {
        {PLINKORA, "Plinkora"},
        {STARTING_PLINKORA, "Starting Plinkora"},
        {HEART_RECOVERY, "Heart Recovery with share sucess"},
        {GET_PEN, "Get pen with share suces"},
        {CRAFT_STAGE, "Share Craft Stage"},
        {CRAFT_PLAY_RESULT, "Share Craft Play Result"},
        {PLAY_RESULT, "Share Play Result"},
        {FESTIVAL_PLAY_RESULT, "Share Festival Play Result"},
    };
    return lookUp(table, type);
}

std::string share::video::toString(Type type)
{
    static const std::map<Type, std::string> table = {{EVERYPLAY, "Everyplay"}};
    return lookUp(table, type);
}

std::string play::toString(Type type, bool flag)
{
    // The flag only picks a side of the pair, and what that side says depends on the row: true
    // gives "Clear for the first time" for CLEAR but "Start but already cleared" for START. Check
    // the row before choosing the flag.
    static const std::map<Type, std::pair<std::string, std::string>> table = {
        {CLEAR, {"Clear but already cleared", "Clear for the first time"}},
        {GAMEOVER, {"Gameover not cleared yet", "Gameover but already cleared"}},
        {MOVE_NEXT, {"Move next but already cleared", "Move next for the first time"}},
        {REPLAY_VIDEO, {"Replay video already cleared", "Replay video for the first time"}},
        {RETRY, {"Retry not cleared yet", "Retry but already cleared"}},
        {SHARE_STAGE_CLEAR, {"Share stage clear but already cleared", "Share stage clear for the first time"}},
        {START, {"Start not cleared yet", "Start but already cleared"}},
    };
    return lookUp(table, type, flag);
}

std::string festival::toString(Type type, bool flag)
{
    // The numbers match those of play, but the enum and the wording are separate: MOVE_NEXT with
    // true is "Move next" here and "Move next for the first time" there.
    static const std::map<Type, std::pair<std::string, std::string>> table = {
        {CLEAR, {"", "Clear"}},
        {GAMEOVER, {"Gameover", ""}},
        {MOVE_NEXT, {"Move next but not cleared", "Move next"}},
        {REPLAY_VIDEO, {"Replay video not cleared", "Replay video cleared"}},
        {RETRY, {"Retry not cleared", "Retry but cleared"}},
        {SHARE_STAGE_CLEAR, {"Share stage not clear", "Share stage clear"}},
        {START, {"Start not cleared yet", "Start but already cleared"}},
    };
    return lookUp(table, type, flag);
}

std::string pen::toString(Type type)
{
    // PLAY is the pen enumerator 0 here and hides the category PLAY, which is 6. The enum skips 1,
    // which a map takes without a filler row.
    static const std::map<Type, std::string> table = {
        {PLAY, "Play"}, {PURCHASE_BY_COIN, "Purchase Pen by coin"}, {TRY, "Try"}, {USE, "Use"}, {CHANGE, "Change"},
    };
    return lookUp(table, type);
}

std::string pen::toLabel(Type type, const Pen& pen)
{
    // Only USE is labelled by the pen's own texture; the other actions go through the category, so
    // the label does not tell apart two pens of one category.
    return type == USE ? pen.getTexture() : PenFactory::getCategoryData(pen.getCategory()).getPrefix();
}

std::string ad::toString(Type type)
{
    static const std::map<Type, std::string> table = {
        {WATCH_INTERSTITIAL, "Watch interstitial ad"},
        {WATCH_VIDEO, "Watch video ad"},
    };
    return lookUp(table, type);
}

std::string notification::toString(Type type)
{
    static const std::map<Type, std::string> table = {
        {CHOICE_OK, "Push Notification Confirm Choice OK"},
        {CHOICE_AFTER, "Push Notification Confirm Choice After"},
    };
    return lookUp(table, type);
}

std::string craft::play::toString(Type type)
{
    // Type is craft::play::Type here, not the story play::Type, and the numbers differ: RETRIED is
    // 0 while the story's RETRY is 4.
    static const std::map<Type, std::string> table = {
        {RETRIED, "Retried"},
        {CLEARED, "Cleared"},
        {GAMEOVERED, "Gameovered"},
        {REPLAYED, "Replayed"},
        {PLAYED, "Played"},
        {PLAYED_FROM_DEEP_LINK, "Played from deep link"},
        {PLAYED_MY_STAGE, "Played for my stage"},
        {FAVORITED, "Favorited"},
        {UNFAVORITED, "Unfavorited"},
        {UNLIKED, "Unliked"},
        {LIKED, "Liked"},
    };
    return lookUp(table, type);
}

std::string craft::builder::toString(Type type)
{
    // Rows are found by enumerator, not by position, so their order is free; a new enumerator
    // needs a row of its own or it reads as the empty text.
    static const std::map<Type, std::string> table = {
        {CREATED, "Created new stage"},
        {EDITED, "Edited my stage"},
        {REMOVED, "Removed my stage"},
        {TUTORIAL_STARTED, "Tutorial started"},
        {TUTORIAL_FINISHED, "Tutorial finished"},
        {TEMPLATE_SELECTED, "Template selected"},
        {CLEARED_WHILE_EDITING, "Cleared stage while edditing"},
        {RETRIED_WHILE_EDITING, "Retried stage while edditing"},
        {PLAYED_WHILE_EDITING, "Played stage while editting"},
        {PUBLISHED, "Published my stage"},
        {UPDATED, "Updated my stage"},
    };
    return lookUp(table, type);
}

} // namespace event
} // namespace analytics
