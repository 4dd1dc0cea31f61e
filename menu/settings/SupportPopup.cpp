/*
 * Fills a card with a sentence containing two tappable links, a note below it and a row of
 * captioned mail buttons. The sentence is assembled by hand from separate labels, because its
 * links must be menu items while the other words are plain text. Links and buttons all end in
 * report, which passes the popup, the kind of choice and the support type to the stored callback.
 * Creation fails as a whole when a link, a text of the sentence or a button cannot be made.
 */
#include "menu/settings/SupportPopup.h"

#include "app/common/LocalizeManager.h"
#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemLabel.h"
#include "ui/menu/Button.h"
#include "ui/menu/HorizontalMenu.h"

#include <algorithm>
#include <new>

using zf::core::PointUtils;

namespace {

const platform::Size CARD_SIZE(920, 500);
const platform::Color3B TEXT_COLOR(69, 69, 69);
const platform::Color3B LINK_COLOR(0, 0, 255);
constexpr float SENTENCE_FONT_SIZE = 30.0f;
constexpr float NOTE_FONT_SIZE = 25.0f;
constexpr float SENTENCE_GAP = 25.0f;
constexpr float NOTE_GAP = 15.0f;
constexpr int BUTTON_SPACING = 50;
constexpr float CAPTION_GAP = 4.0f;
constexpr float BUTTON_ROW_DROP = 75.0f;

} // namespace

SupportPopup* SupportPopup::create(const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) SupportPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
}

bool SupportPopup::initWithCallback(const ChoiceCallback& callback)
{
    if (!ClosablePopup::init(nullptr, CARD_SIZE)) {
        return false;
    }
    _choiceCallback = callback;
    return addPolicySentence() && addMailButtons();
}

void SupportPopup::report(Choice choice, support::Type type)
{
    // Calling an empty std::function would throw, so a popup made without a callback ignores its
    // taps.
    if (_choiceCallback) {
        _choiceCallback(this, choice, type);
    }
}

bool SupportPopup::addPolicySentence()
{
    const auto label = [](const char* key, const platform::Color3B& color, float fontSize) {
        return zf::core::LabelUtils::createLabel(LocalizeManager::getInstance()->localize(key), fontSize, color);
    };
    platform::Label* prefix = label("SUPPORT_POPUP_PRIVACY_POLICY_PREFIX", TEXT_COLOR, SENTENCE_FONT_SIZE);
    platform::Label* privacy = label("SUPPORT_POPUP_PRIVACY_POLICY", LINK_COLOR, SENTENCE_FONT_SIZE);
    platform::Label* conjunction = label("SUPPORT_POPUP_AND", TEXT_COLOR, SENTENCE_FONT_SIZE);
    platform::Label* agreement = label("SUPPORT_POPUP_AGREEMENT", LINK_COLOR, SENTENCE_FONT_SIZE);
    platform::Label* suffix = label("SUPPORT_POPUP_PRIVACY_POLICY_SUFFIX", TEXT_COLOR, SENTENCE_FONT_SIZE);
    platform::Label* note = label("SUPPORT_POPUP_ONLY_LANGUAGE", TEXT_COLOR, NOTE_FONT_SIZE);
    platform::Node* sentence = platform::Node::create();
    if (prefix == nullptr || privacy == nullptr || conjunction == nullptr || agreement == nullptr ||
        suffix == nullptr || note == nullptr || sentence == nullptr) {
        return false;
    }
    // A page link has no support type of its own, so NONE fills that argument.
    _privacyLink =
        platform::MenuItemLabel::create(privacy, [this](platform::Ref*) { report(PRIVACY_POLICY, support::NONE); });
    _agreementLink =
        platform::MenuItemLabel::create(agreement, [this](platform::Ref*) { report(AGREEMENT, support::NONE); });
    if (_privacyLink == nullptr || _agreementLink == nullptr) {
        return false;
    }
    // The suffix is left out on purpose: it gets its own line below and must not widen this one.
    const std::vector<platform::Node*> line = {prefix, _privacyLink, conjunction, _agreementLink};
    float width = 0.0f;
    float height = 0.0f;
    for (platform::Node* piece : line) {
        // Widths add up and the tallest piece sets the height: pieces 100, 200, 50 and 150 wide
        // make a sentence of 500.
        width += piece->getContentSize().width;
        height = std::max(height, piece->getContentSize().height);
    }
    // A plain node does not grow with its children, so the size is set by hand before anything is
    // placed against it.
    sentence->setContentSize(platform::Size(width, height));
    sentence->setPosition(PointUtils::pointToSibling(sentence, titleLabel, PointUtils::HPos::CENTER,
                                                     PointUtils::VPos::OUTSIDE_BOTTOM,
                                                     PointUtils::Margin(SENTENCE_GAP)));
    card->addChild(sentence);
    // The links sit in the popup's menu, which covers the card; the texts in the sentence.
    float left = 0.0f;
    for (platform::Node* piece : line) {
        const platform::Vec2 anchor = piece->getAnchorPoint();
        const platform::Size size = piece->getContentSize();
        // The anchor is taken into account so that each piece starts at left and is centred
        // vertically whatever its anchor. In a sentence 40 high, a piece of 200 by 40 at left 100
        // gets (200, 20) with a centred anchor and (100, 0) with a zero anchor; both cover 100 to
        // 300.
        const platform::Vec2 inSentence(left + size.width * anchor.x, height / 2.0f + size.height * (anchor.y - 0.5f));
        if (piece == _privacyLink || piece == _agreementLink) {
            // A link is not a child of the sentence, so the sentence's own position is added. This
            // works while the sentence is unscaled and its position is its lower left corner, as
            // with a zero anchor.
            piece->setPosition(sentence->getPosition() + inSentence);
            menu->addChild(piece);
        } else {
            piece->setPosition(inSentence);
            sentence->addChild(piece);
        }
        left += size.width;
    }
    // The suffix hangs below the sentence's left edge and does not count in the sentence's size.
    suffix->setPosition(
        PointUtils::pointToParent(suffix, sentence, PointUtils::HPos::LEFT, PointUtils::VPos::OUTSIDE_BOTTOM));
    sentence->addChild(suffix);
    // The margin has to clear the suffix, which lies outside the sentence: a suffix 35 high puts
    // the note 50 below.
    note->setPosition(PointUtils::pointToSibling(note, sentence, PointUtils::HPos::CENTER,
                                                 PointUtils::VPos::OUTSIDE_BOTTOM,
                                                 PointUtils::Margin(suffix->getContentSize().height + NOTE_GAP)));
    card->addChild(note);
    return true;
}

bool SupportPopup::addMailButtons()
{
    HorizontalMenu* row = HorizontalMenu::create(BUTTON_SPACING);
    if (row == nullptr) {
        return false;
    }
    // The loop relies on the types having consecutive values: 0 to 4 give five buttons, and NONE,
    // being 5, stays out. A type inserted before OTHERS gets a button too and needs its own
    // picture, or creation fails.
    for (int value = support::REQUEST; value <= support::OTHERS; ++value) {
        const auto type = static_cast<support::Type>(value);
        platform::Sprite* face =
            platform::Sprite::createWithSpriteFrameName("support_" + support::imageName(type) + ".png");
        // The type is captured by value, since the loop variable is gone when the button is
        // tapped.
        Button* button =
            face == nullptr ? nullptr : Button::create(face, [this, type](platform::Ref*) { report(MAIL, type); });
        if (button == nullptr) {
            return false;
        }
        platform::Label* caption =
            zf::core::LabelUtils::createLabel(support::title(type), SENTENCE_FONT_SIZE, TEXT_COLOR);
        // A missing caption is tolerated; the button then shows its picture alone. As a child of
        // the button, the caption moves along with it.
        if (caption != nullptr) {
            caption->setPosition(PointUtils::pointToParent(caption, button, PointUtils::HPos::CENTER,
                                                           PointUtils::VPos::OUTSIDE_BOTTOM,
                                                           PointUtils::Margin(CAPTION_GAP)));
            button->addChild(caption);
        }
        row->add(button);
        // The list holds plain pointers and takes no reference. Because REQUEST is 0, a button's
        // position in it equals its type's value.
        _mailButtons.push_back(button);
    }
    row->setPosition(PointUtils::pointToParent(row, card, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER) -
                     platform::Vec2(0.0f, BUTTON_ROW_DROP));
    card->addChild(row);
    return true;
}
