#pragma once

#include "menu/settings/SupportType.h"

#include <string>

namespace support {
namespace mail {

enum BodyType : int {
    WHAT = 0,
    WHEN = 1,
    FREQUENCY = 2,
};

enum UserInformationType : int {
    SYSTEM = 0,
    APP_VERSION = 1,
    OS_VERSION = 2,
    GAME_PLATFORM_ID = 3,
};

// The subject pattern with its first "%s" replaced by the type's title; the rest of the
// pattern stays as it is.
std::string title(Type type);
// Three questions with room for the answers, a do-not-remove notice, then the device
// model, the application version, the OS version and the player id, a line each.
std::string body();

} // namespace mail
} // namespace support
