#pragma once

#include "platform/bridge/AdStandIn.h"
#include "platform/bridge/AnswerScheduler.h"
#include "platform/bridge/ApplicationStandIn.h"
#include "platform/bridge/DeviceStandIn.h"
#include "platform/bridge/GameServicesStandIn.h"
#include "platform/bridge/ImagePickerStandIn.h"
#include "platform/bridge/JavaRegistry.h"
#include "platform/bridge/LocalNotificationStandIn.h"
#include "platform/bridge/LoggedStandIn.h"
#include "platform/bridge/NetworkStandIn.h"
#include "platform/bridge/ObjectStorageStandIn.h"
#include "platform/bridge/PushTopicsStandIn.h"
#include "platform/bridge/SocialStandIn.h"
#include "platform/bridge/SoundBankStandIn.h"
#include "platform/bridge/StandInHooks.h"
#include "platform/bridge/VideoRecordingStandIn.h"

#include <string>

namespace platform {

class AudioEngine;

// The whole Java side on the desktop: the registry with every stand-in defined
// in it, the Java thread their answers come from, and the clock that delays them.
class JavaStandIns {
public:
    // The sound bank plays through `audio`; null is AudioEngine::getInstance().
    explicit JavaStandIns(AudioEngine* audio = nullptr);
    // Uninstalls itself when installed.
    ~JavaStandIns();
    JavaStandIns(const JavaStandIns&) = delete;
    JavaStandIns& operator=(const JavaStandIns&) = delete;

    // Makes the registry the bridge's back end.
    void install();
    // Set before the first call; the stand-ins keep referring to them.
    StandInHooks& hooks() { return _hooks; }

    // Moves the answers' clock: the runner every frame, tests at will.
    void advanceTime(float seconds) { _answers.advance(seconds); }
    // Waits until every answer due so far has been fired.
    void waitForJavaThread() { _registry.waitForJavaThread(); }
    // Delivers a stage link from the Java thread, as the link receiver does.
    void openStageLink(const std::string& stageId);

    JavaRegistry& registry() { return _registry; }
    GameServicesStandIn& gameServices() { return _gameServices; }
    AdStandIn& ads() { return _ads; }
    NetworkStandIn& network() { return _network; }
    SocialStandIn& social() { return _social; }
    VideoRecordingStandIn& video() { return _video; }
    ImagePickerStandIn& imagePicker() { return _imagePicker; }
    LocalNotificationStandIn& notifications() { return _notifications; }
    ObjectStorageStandIn& objectStorage() { return _objectStorage; }
    PushTopicsStandIn& pushTopics() { return _pushTopics; }
    DeviceStandIn& device() { return _device; }
    ApplicationStandIn& application() { return _application; }
    SoundBankStandIn& soundBank() { return _soundBank; }

private:
    StandInHooks _hooks;
    JavaRegistry _registry;
    AnswerScheduler _answers;
    GameServicesStandIn _gameServices;
    AdStandIn _ads;
    NetworkStandIn _network;
    SocialStandIn _social;
    VideoRecordingStandIn _video;
    ImagePickerStandIn _imagePicker;
    LocalNotificationStandIn _notifications;
    ObjectStorageStandIn _objectStorage;
    PushTopicsStandIn _pushTopics;
    DeviceStandIn _device;
    ApplicationStandIn _application;
    SoundBankStandIn _soundBank;
    LoggedStandIn _cloudConfiguration;
    LoggedStandIn _cloudAnalytics;
    LoggedStandIn _webAnalytics;
};

} // namespace platform
