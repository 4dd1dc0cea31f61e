/*
 * Writes the message to the device log at info priority and returns without waiting for anyone.
 */
#include "platform/bridge/MessageBox.h"

#include "platform/bridge/AndroidLog.h"

namespace platform {

void showMessageBox(const std::string& message, const std::string& title)
{
    AndroidLog::getInstance().write(AndroidLog::PRIORITY_INFO, "MessageBox", title + ": " + message);
}

} // namespace platform
