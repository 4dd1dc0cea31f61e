#pragma once

#include "app/popup/ClosablePopup.h"
#include "platform/base/Vector.h"

#include <functional>

class FestivalStageData;

namespace festival_unlock {
enum Choice : int {
    CHALLENGE = 0,
};
} // namespace festival_unlock

// Announces newly playable festival stages, at most six cards in two rows, with one
// "CHALLENGE" button that reports to the opener, who closes the popup. The close button
// and the back key close it.
class FestivalUnlockAreaPopup : public ClosablePopup {
public:
    using Choice = festival_unlock::Choice;
    using ChoiceCallback = std::function<void(FestivalUnlockAreaPopup* popup,
                                              const platform::Vector<FestivalStageData*>& stages, Choice choice)>;

    static constexpr float CARD_WIDTH = 920.0f;
    static constexpr float CARD_HEIGHT = 500.0f;
    static constexpr std::size_t MAX_CARDS = 6;
    static constexpr std::size_t CARDS_PER_ROW = 3;
    static constexpr float CARD_SCALE = 0.8f;

    static FestivalUnlockAreaPopup* create(const platform::Vector<FestivalStageData*>& stages,
                                           const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::FESTIVAL_UNLOCK_AREA; }
    const platform::Vector<FestivalStageData*>& getStages() const { return _stages; }
    platform::MenuItem* getChallengeButton() const { return _challengeButton; }
    // The announced cards, in list order.
    std::vector<platform::Node*> getCards() const;

private:
    FestivalUnlockAreaPopup() = default;
    bool initWithStages(const platform::Vector<FestivalStageData*>& stages, const ChoiceCallback& callback);

    platform::Vector<FestivalStageData*> _stages;
    platform::Node* _column = nullptr;
    platform::MenuItem* _challengeButton = nullptr;
};
