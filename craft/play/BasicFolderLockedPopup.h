#pragma once

#include "app/popup/ClosablePopup.h"

#include <functional>

class RoundButton;

// Tells how many story stages must be cleared before the other folders open. Its
// bottom button reports to the opener, who closes it; the close button and the back
// key close it silently.
class BasicFolderLockedPopup : public ClosablePopup {
public:
    using ButtonCallback = std::function<void(BasicFolderLockedPopup* popup)>;

    static constexpr float CARD_WIDTH = 920.0f;
    static constexpr float CARD_HEIGHT = 500.0f;

    static BasicFolderLockedPopup* create(int requiredClears, const ButtonCallback& callback);

    Popup::Type getType() const override { return Popup::BASIC_FOLDER_LOCKED; }

    platform::Label* getConditionLabel() const { return _condition; }
    RoundButton* getBottomButton() const { return _bottomButton; }

private:
    BasicFolderLockedPopup() = default;
    bool initWithCount(int requiredClears, const ButtonCallback& callback);

    platform::Label* _condition = nullptr;
    RoundButton* _bottomButton = nullptr;
};
