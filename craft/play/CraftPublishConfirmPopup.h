#pragma once

#include "craft/play/CraftConfirmPopup.h"

class CraftTutorial;

// Asks whether the stage just cleared in a test play is to be published; it has no
// close button. During the editor tutorial a cursor points at DENY.
class CraftPublishConfirmPopup : public CraftConfirmPopup {
public:
    static CraftPublishConfirmPopup* create(const std::string& stageJson, bool tutorial,
                                            const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::CRAFT_PUBLISH_CONFIRM; }
    // Null outside the tutorial.
    CraftTutorial* getTutorialCursor() const { return tutorialCursor; }

private:
    CraftPublishConfirmPopup() = default;
    bool initWithStage(const std::string& stageJson, bool tutorial, const ChoiceCallback& callback);

    CraftTutorial* tutorialCursor = nullptr;
};
