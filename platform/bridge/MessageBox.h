#pragma once

#include <string>

namespace platform {

// The engine's native message box. The desktop has none: the message goes to the device log.
void showMessageBox(const std::string& message, const std::string& title);

} // namespace platform
