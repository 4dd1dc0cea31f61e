/*
 * Supplies the card for watching the replay of the play just finished, offered under stricter
 * conditions than the card for other players' replays.
 */
#include "game/scene/result/ResultCardReplay.h"

#include "app/common/UserDefaultUtil.h"
#include "game/scene/result/ResultCardOtherPlay.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <new>

ResultCardReplay* ResultCardReplay::create(StageData* stageData)
{
    auto* card = new (std::nothrow) ResultCardReplay();
    return platform::autoreleaseIfInitialized(card, card != nullptr && card->initWithStage(stageData, REPLAY));
}

bool ResultCardReplay::canShow() const
{
    // The player's stored recording setting comes first; the recorder is asked only when that
    // setting is on.
    return UserDefaultUtil::getBoolForKey(user_default::Key::RECORDING_ENABLED) &&
        ResultCardOtherPlay::isRecorderReady();
}

platform::Node* ResultCardReplay::getIcon() const
{
    return createIconSprite("result_replay.png");
}

platform::Node* ResultCardReplay::getContents() const
{
    return createTextLabel("GAME_RESULT_REPLAY");
}
