#pragma once

// The video-recording manager, reduced to the device tests the settings and the start-up
// need until the online services are built.
class EveryplayManager {
public:
    static constexpr const char* CLASS_NAME = "jp/co/zofarin/libzfcore/video/EveryplayManager";

    static EveryplayManager* getInstance();

    // On a device the recording service does not support, automatic recording is switched
    // off in the settings.
    void initialize();

    // True on a device model or maker the recording service does not support.
    bool isDeprecatedDevice() const;

private:
    EveryplayManager() = default;
};
