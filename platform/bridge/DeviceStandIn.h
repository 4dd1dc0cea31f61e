#pragma once

#include "platform/bridge/StandIn.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// "util/DeviceUtils": device facts, and the browser, mailer and exit actions.
class DeviceStandIn : public StandIn {
public:
    struct Facts {
        std::string languageCode = "en";
        std::string countryCode = "US";
        // Null: the offset of the process time zone at the moment of the call.
        std::optional<int> utcOffsetMilliseconds;
        // None of these is on the game's lists of devices without video recording.
        std::string model = "Desktop";
        std::string manufacturer = "Plinkora";
        std::string osVersion = "Linux";
        std::string uuid = "00000000-0000-4000-8000-000000000000";
        std::string deviceToken = "desktop-device-token";
    };

    struct Mail {
        std::string address;
        std::string subject;
        std::string body;
    };

    explicit DeviceStandIn(const Context& context);

    Facts getFacts() const;
    void setFacts(const Facts& facts);
    std::vector<std::string> getOpenedUrls() const;
    std::vector<Mail> getMails() const;

private:
    mutable std::mutex _mutex;
    Facts _facts;
    std::vector<std::string> _openedUrls;
    std::vector<Mail> _mails;
};

} // namespace platform
