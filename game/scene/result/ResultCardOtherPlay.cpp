/*
 * Supplies the card for watching other players' replays and holds the test of the recorder's state
 * on which its offer depends. The replay card uses the same test.
 */
#include "game/scene/result/ResultCardOtherPlay.h"

#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "service/video/EveryplayManager.h"

#include <new>

ResultCardOtherPlay* ResultCardOtherPlay::create(StageData* stageData)
{
    auto* card = new (std::nothrow) ResultCardOtherPlay();
    return platform::autoreleaseIfInitialized(card, card != nullptr && card->initWithStage(stageData, OTHER_PLAY));
}

bool ResultCardOtherPlay::isRecorderReady()
{
    EveryplayManager* recorder = EveryplayManager::getInstance();
    // All three must hold; a recording still in progress hides the card even where recording is
    // supported and automatic.
    return recorder->isSupported() && recorder->isAutoRecordingEnabled() && !recorder->isRecording();
}

bool ResultCardOtherPlay::canShow() const
{
    return isRecorderReady();
}

platform::Node* ResultCardOtherPlay::getIcon() const
{
    return createIconSprite("result_other_play.png");
}

platform::Node* ResultCardOtherPlay::getContents() const
{
    return createTextLabel("GAME_RESULT_VIEW_OTHER_REPLAY");
}
