/*
 * Composes the subject and the body of a support mail as plain text from localised strings, device
 * facts and the player id. Nothing is sent or stored here.
 */
#include "menu/settings/SupportMail.h"

#include "app/common/LocalizeManager.h"
#include "core/ApplicationUtils.h"
#include "core/DeviceUtils.h"
#include "core/bridge/GamePlatformManager.h"

#include <utility>
#include <vector>

namespace {

constexpr const char* SUBJECT_PLACEHOLDER = "%s";

std::string localize(const std::string& key)
{
    return LocalizeManager::getInstance()->localize(key);
}

} // namespace

namespace support {

namespace mail {

std::string title(Type type)
{
    std::string subject = localize("SUPPORT_MAIL_SUBJECT_FORMAT");
    const std::size_t placeholder = subject.find(SUBJECT_PLACEHOLDER);
    if (placeholder != std::string::npos) {
        // The qualifier matters: a bare title(type) would name this very function and recurse.
        subject.replace(placeholder, std::char_traits<char>::length(SUBJECT_PLACEHOLDER), support::title(type));
    }
    return subject;
}

std::string body()
{
    // Only the keys are kept between calls; the translations are looked up anew each time.
    static const std::vector<std::string> questions = {"SUPPORT_MAIL_BODY_TYPE_WHAT", "SUPPORT_MAIL_BODY_TYPE_WHEN",
                                                       "SUPPORT_MAIL_BODY_TYPE_FREQUENCY"};
    std::string text;
    for (const std::string& question : questions) {
        // The first line break ends the question, the other two leave two empty lines for the
        // answer.
        text += localize(question) + "\n\n\n";
    }
    text += localize("SUPPORT_MAIL_BODY_DONT_REMOVE") + "\n";
    const std::vector<std::pair<std::string, std::string>> facts = {
        {"SUPPORT_MAIL_BODY_USER_SYSTEM", zf::core::DeviceUtils::getModel()},
        {"SUPPORT_MAIL_BODY_USER_APP_VERSION", zf::core::ApplicationUtils::getCurrentExternalVersion()},
        {"SUPPORT_MAIL_BODY_USER_OS_VERSION", zf::core::DeviceUtils::getOSVersion()},
        {"SUPPORT_MAIL_BODY_PLAYER_GAME_PLATFORM_ID", zf::core::GamePlatformManager::getInstance()->getId()},
    };
    for (const auto& fact : facts) {
        // No separator is added, so one between caption and value has to come from the localised
        // caption.
        text += localize(fact.first) + fact.second + "\n";
    }
    return text;
}

} // namespace mail
} // namespace support
