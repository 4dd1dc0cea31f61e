/*
 * Builds the shared card for questions about a stage: a scaled picture in the centre and a deny
 * and an allow button below. Both buttons and the back key go through report(), which hands the
 * choice to the stored callback. Subclasses call init() first and may then switch to the retry
 * layout, which rearranges what init() made. The picture can be missing throughout, so each later
 * step checks for it.
 */
#include "craft/play/CraftConfirmPopup.h"

#include "app/common/LocalizeManager.h"
#include "core/PointUtils.h"
#include "craft/play/CraftPopupParts.h"
#include "game/scene/StageImageNode.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "ui/GraphPaper.h"
#include "ui/effect/DropShadow.h"
#include "ui/menu/HorizontalMenu.h"
#include "ui/menu/RoundButton.h"

using zf::core::PointUtils;

namespace {
constexpr float PICTURE_SCALE = 0.33f;
constexpr float RETRY_PICTURE_MARGIN = 20.0f;
constexpr float CAUTION_BOTTOM_MARGIN = 20.0f;
constexpr float DESCRIPTION_MARGIN = 25.0f;
} // namespace

// The destructor is pure virtual to keep the class abstract, yet it still needs a body because the
// destructors of subclasses call it.
CraftConfirmPopup::~CraftConfirmPopup() = default;

bool CraftConfirmPopup::init(const std::string& stageJson, const ChoiceCallback& choiceCallback)
{
    if (!ClosablePopup::init(nullptr, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    _onChoice = choiceCallback;

    // A stage that cannot be built shows no picture; the question still stands.
    stageImage = StageImageNode::create(stageJson);
    if (stageImage != nullptr) {
        stageImage->setGraphPaper(GraphPaper::STANDARD);
        stageImage->setScale(PICTURE_SCALE);
        DropShadow::create(stageImage);
        stageImage->setPosition(
            PointUtils::pointToParent(stageImage, card, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
        card->addChild(stageImage);
    }

    LocalizeManager* texts = LocalizeManager::getInstance();
    const std::string prefix = getLocalizeKeyPrefix();
    HorizontalMenu* row = HorizontalMenu::create(CraftPopupParts::BUTTON_SPACING);
    denyButton = CraftPopupParts::createButton(texts->localize(prefix + "DENY"), denyColor,
                                               [this](platform::Ref*) { report(DENY); });
    allowButton = CraftPopupParts::createButton(texts->localize(prefix + "ALLOW"), allowColor,
                                                [this](platform::Ref*) { report(ALLOW); });
    // Unlike the picture, the row and both buttons are required.
    if (row == nullptr || denyButton == nullptr || allowButton == nullptr) {
        return false;
    }
    row->add(denyButton);
    row->add(allowButton);
    row->setPosition(PointUtils::pointToParent(row, card, PointUtils::HPos::CENTER, PointUtils::VPos::BOTTOM,
                                               PointUtils::Margin(0.0f, CraftPopupParts::ROW_BOTTOM_MARGIN)));
    card->addChild(row);
    return true;
}

void CraftConfirmPopup::onAndroidBackKeyTouched()
{
    // The back key counts as an answer, so the opener hears of it just as if the deny button had
    // been pressed.
    report(DENY);
}

void CraftConfirmPopup::report(Choice choice)
{
    // A popup made without a callback ignores its buttons. No member is used after the call, as
    // the opener may close the popup inside it.
    if (_onChoice) {
        _onChoice(this, choice);
    }
}

void CraftConfirmPopup::removeCloseButton()
{
    if (closeButton != nullptr) {
        closeButton->removeFromParent();
        // Clearing the pointer makes a second call harmless and leaves no reference to a button
        // that may be freed.
        closeButton = nullptr;
    }
}

void CraftConfirmPopup::movePictureBelowTitle(float margin)
{
    if (stageImage != nullptr) {
        stageImage->setPosition(PointUtils::pointToSibling(stageImage, titleLabel, PointUtils::HPos::CENTER,
                                                           PointUtils::VPos::OUTSIDE_BOTTOM,
                                                           PointUtils::Margin(0.0f, margin)));
    }
}

void CraftConfirmPopup::applyRetryLayout(const std::string& descriptionKey)
{
    // Needs a finished init(), since it works on the title, the card and the picture. The picture
    // is moved before the description is placed, because the description takes its position from
    // it.
    removeCloseButton();
    movePictureBelowTitle(RETRY_PICTURE_MARGIN);
    if (stageImage != nullptr) {
        if (platform::Sprite* caution = platform::Sprite::createWithSpriteFrameName("caution_confirm.png")) {
            const platform::Size mark = caution->getContentSize();
            // The negative margins pull the mark back over the picture's lower right corner
            // instead of leaving it wholly outside. A mark 60 wide and 40 high gets margins of -30
            // and -20. As a child of the picture it moves along with it.
            caution->setPosition(PointUtils::pointToParent(
                caution, stageImage, PointUtils::HPos::OUTSIDE_RIGHT, PointUtils::VPos::OUTSIDE_BOTTOM,
                PointUtils::Margin(-mark.width / 2.0f, CAUTION_BOTTOM_MARGIN - mark.height)));
            stageImage->addChild(caution);
        }
    }
    platform::Label* description =
        CraftPopupParts::createText(LocalizeManager::getInstance()->localize(descriptionKey));
    // Without a description the changes made so far stay in place.
    if (description == nullptr) {
        return;
    }
    // With no picture the description moves up to sit right under the title. The cast gives both
    // branches a common type, as the two node classes do not convert to each other.
    platform::Node* above = stageImage != nullptr ? static_cast<platform::Node*>(stageImage) : titleLabel;
    description->setPosition(PointUtils::pointToSibling(description, above, PointUtils::HPos::CENTER,
                                                        PointUtils::VPos::OUTSIDE_BOTTOM,
                                                        PointUtils::Margin(0.0f, DESCRIPTION_MARGIN)));
    card->addChild(description);
}
