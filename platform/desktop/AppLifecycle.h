#pragma once

namespace platform {

// Tells the running application when it goes to the background and comes back.
// Window events often come in pairs (focus lost, then minimised); each change is
// reported once.
class AppLifecycle {
public:
    void enterBackground();
    void enterForeground();

private:
    bool _inBackground = false;
};

} // namespace platform
