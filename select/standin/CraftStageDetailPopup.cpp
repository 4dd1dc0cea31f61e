/*
 * Holds the stage shown on the board and sends each choice to the opener together with that stage
 * and a toggle state. The popup acts on no choice itself.
 */
#include "select/standin/CraftStageDetailPopup.h"

#include <new>

CraftStageDetailPopup* CraftStageDetailPopup::create(Type type, const stage::remote::Information& stage,
                                                     const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) CraftStageDetailPopup();
    return platform::autoreleaseIfInitialized(popup,
                                              popup != nullptr && popup->initWithStage(type, stage, callback));
}

bool CraftStageDetailPopup::initWithStage(Type type, const stage::remote::Information& stage,
                                          const ChoiceCallback& callback)
{
    // The base gets no callback because onTouchButton is overridden to report through choose.
    if (!ClosablePopup::init(nullptr, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    _type = type;
    _stage = stage;
    _onChoice = callback;
    return true;
}

// The stage is passed by reference to this popup's own copy, so it is valid only while the popup
// lives.
void CraftStageDetailPopup::choose(Choice choice, toggle::state state)
{
    if (_onChoice) {
        _onChoice(this, _stage, choice, state);
    }
}

// The state goes out as the default FIRST; it carries no meaning for a close.
void CraftStageDetailPopup::onTouchButton(platform::Ref*) { choose(CLOSE); }
