#pragma once

#include "platform/base/Vector.h"
#include "select/standin/ChoicePopup.h"

class FestivalStageData;
class FestivalUnlockAreaPopup;

namespace festival_unlock {
enum Choice : int {
    CHALLENGE = 0,
    CLOSE = 1,
};
} // namespace festival_unlock

// Announces festival stages that have just been unlocked; its challenge button and its
// close button report a choice, and the opener closes it.
class FestivalUnlockAreaPopup
    : public ChoicePopup<FestivalUnlockAreaPopup, festival_unlock::Choice, festival_unlock::CLOSE> {
public:
    using Choice = festival_unlock::Choice;

    static FestivalUnlockAreaPopup* create(const platform::Vector<FestivalStageData*>& stages,
                                           const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::FESTIVAL_UNLOCK_AREA; }
    const platform::Vector<FestivalStageData*>& getStages() const { return _stages; }
    platform::MenuItem* getChallengeButton() const { return _challengeButton; }

private:
    FestivalUnlockAreaPopup() = default;
    bool initWithStages(const platform::Vector<FestivalStageData*>& stages, const ChoiceCallback& callback);

    platform::Vector<FestivalStageData*> _stages;
    platform::MenuItem* _challengeButton = nullptr;
};
