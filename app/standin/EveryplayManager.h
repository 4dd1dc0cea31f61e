#pragma once

// The video-recording manager, reduced to the device test the settings need until
// the online services are built.
class EveryplayManager {
public:
    static EveryplayManager* getInstance();

    // True on a device model or maker the recording service does not support.
    bool isDeprecatedDevice() const;

private:
    EveryplayManager() = default;
};
