#pragma once

#include "core/bridge/EveryplayManager.h"

#include <functional>
#include <string>
#include <vector>

// The game's gameplay recording: its service settings, the devices that record nothing
// (or nothing automatically), automatic recordings during play and manual ones from the
// video popup, the metadata of a play, and other players' replay ids of the current stage.
class EveryplayManager : public zf::core::EveryplayManager {
public:
    enum RecordingKind : int { NONE = 0, AUTOMATIC = 1, MANUAL = 2 };

    // Installs the game's instance as the core's, so the bridge's answers reach it.
    static EveryplayManager* getInstance();

    // The service's set-up, ten minutes at most, thumbnails 504 wide at the window's
    // aspect every 0.75 s; a deprecated device records nothing automatically.
    void initialize();

    // The platform supports recording and the model is not on the unsupported list.
    bool isSupported() override;
    void startRecording(const std::function<void(bool)>& callback) override;
    bool isBlacklistDevice() const;
    bool isDeprecatedDevice() const;

    bool isAutoRecordingEnabled() const { return autoRecordingEnabled; }
    // Not stored: the settings popup stores the player's choice.
    void setAutoRecordingEnabled(bool enabled) { autoRecordingEnabled = enabled; }
    bool isManualRecordingEnabled() const { return manualRecordingEnabled; }
    void setManualRecordingEnabled(bool enabled) { manualRecordingEnabled = enabled; }
    bool isAutoRecording();
    bool isManualRecording();
    // Refused at once with false while a recording runs. A refused manual start ends
    // the manual recording mode.
    void startAutoRecording(const std::function<void(bool)>& callback);
    void startManualRecording(const std::function<void(bool)>& callback);

    // Each sends one metadata object with only its own members.
    void setStageNo(const std::string& stage);
    void setEventId(const std::string& eventId);
    void setFestival(int festivalId, const std::string& stage);
    void setVideoTitle(const std::string& title);

    void setReplayVideoId(const std::vector<int>& ids) { replayVideoIds = ids; }
    void clearReplayVideoId() { std::vector<int>().swap(replayVideoIds); }
    // 0 when there is none.
    int getRandomReplayVideoId() const;

private:
    EveryplayManager();

    void start(RecordingKind kind, const std::function<void(bool)>& callback);

    bool autoRecordingEnabled = true;
    bool manualRecordingEnabled = false;
    RecordingKind recordingKind = NONE;
    std::vector<int> replayVideoIds;
};
