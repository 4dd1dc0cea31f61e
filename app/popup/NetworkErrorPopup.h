#pragma once

#include "app/popup/ErrorPopup.h"

// A web request failed: the title, the icon and the button, no reason text.
class NetworkErrorPopup : public ErrorPopup {
public:
    static NetworkErrorPopup* create(Type type, const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::NETWORK_ERROR; }
    std::string getIconName() const override { return "network_error.png"; }

protected:
    using ErrorPopup::init;
    bool init(Type type, const ChoiceCallback& callback) override;

private:
    NetworkErrorPopup() = default;
};
