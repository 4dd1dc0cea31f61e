#pragma once

#include "app/popup/ClosablePopup.h"
#include "menu/settings/SupportType.h"

#include <functional>
#include <vector>

// The way to the maker: the privacy-policy and user-agreement links in one sentence, and
// a mail button per support type. Every choice is reported; the popup stays open.
class SupportPopup : public ClosablePopup {
public:
    enum Choice : int {
        PRIVACY_POLICY = 0,
        AGREEMENT = 1,
        MAIL = 2,
    };
    using ChoiceCallback = std::function<void(SupportPopup* popup, Choice choice, const support::Type& type)>;

    static SupportPopup* create(const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::SUPPORT; }

    platform::MenuItem* getPrivacyPolicyLink() const { return _privacyLink; }
    platform::MenuItem* getAgreementLink() const { return _agreementLink; }
    // One per type from REQUEST to OTHERS.
    const std::vector<platform::MenuItem*>& getMailButtons() const { return _mailButtons; }

private:
    SupportPopup() = default;
    bool initWithCallback(const ChoiceCallback& callback);
    bool addPolicySentence();
    bool addMailButtons();
    void report(Choice choice, support::Type type);

    ChoiceCallback _choiceCallback;
    platform::MenuItem* _privacyLink = nullptr;
    platform::MenuItem* _agreementLink = nullptr;
    std::vector<platform::MenuItem*> _mailButtons;
};
