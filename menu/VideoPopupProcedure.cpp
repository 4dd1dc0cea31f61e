#include "menu/VideoPopupProcedure.h"

#include "app/LocalizeManager.h"
#include "app/PopupManager.h"
#include "service/EveryplayManager.h"

void VideoPopupProcedure::process(InvokerType, const VideoPopup::ChoiceCallback& callback)
{
    EveryplayManager* recorder = EveryplayManager::getInstance();
    const auto handler = [callback](VideoPopup* sender, VideoPopup::Choice choice) {
        if (choice == VideoPopup::RECORD) {
            onRecordTouched(sender);
        } else if (choice == VideoPopup::SITE) {
            EveryplayManager::getInstance()->showPlatform();
        }
        if (callback) {
            callback(sender, choice);
        }
    };
    VideoPopup* popup = VideoPopup::create(recorder->isManualRecordingEnabled(), handler);
    PopupManager::getInstance()->open(popup, nullptr);
}

void VideoPopupProcedure::onRecordTouched(VideoPopup* popup)
{
    EveryplayManager* recorder = EveryplayManager::getInstance();
    // The answers may come after the popup closed: it is held until then, and a closed
    // popup's buttons are refreshed harmlessly.
    popup->retain();
    if (recorder->isManualRecording()) {
        recorder->setVideoTitle(LocalizeManager::getInstance()->localize("SHARE_VIDEO_MANUAL"));
        recorder->stopRecording([popup](bool stopped) {
            if (stopped) {
                EveryplayManager* manager = EveryplayManager::getInstance();
                manager->showRecordedVideo(nullptr);
                manager->setManualRecordingEnabled(false);
                popup->refreshVideoButton(false);
            }
            popup->release();
        });
        return;
    }
    // Shown as recording at once, before the platform confirms the start.
    recorder->setManualRecordingEnabled(true);
    popup->refreshVideoButton(true);
    recorder->stopRecording([popup](bool) {
        EveryplayManager::getInstance()->startManualRecording([popup](bool started) {
            // A start the platform refuses leaves nothing recording: back to idle.
            if (!started) {
                EveryplayManager::getInstance()->setManualRecordingEnabled(false);
                popup->refreshVideoButton(false);
            }
            popup->release();
        });
    });
}
