#include "menu/VideoPopupProcedure.h"

#include "app/common/AnalyticsUtil.h"
#include "app/common/LocalizeManager.h"
#include "app/popup/PopupManager.h"
#include "service/video/EveryplayManager.h"

#include <memory>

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
    // The answers may come after the popup closed: the callbacks hold it until then, and a
    // closed popup's buttons are refreshed harmlessly.
    const std::shared_ptr<VideoPopup> held = platform::retainedHandle(popup);
    if (recorder->isManualRecording()) {
        recorder->setVideoTitle(LocalizeManager::getInstance()->localize("SHARE_VIDEO_MANUAL"));
        recorder->stopRecording([held](bool stopped) {
            if (stopped) {
                EveryplayManager* manager = EveryplayManager::getInstance();
                manager->showRecordedVideo([](bool uploaded) {
                    if (uploaded) {
                        AnalyticsUtil::sendEvent(analytics::event::share::video::EVERYPLAY);
                    }
                });
                manager->setManualRecordingEnabled(false);
                held->refreshVideoButton(false);
            }
        });
        return;
    }
    // Shown as recording at once, before the platform confirms the start.
    recorder->setManualRecordingEnabled(true);
    popup->refreshVideoButton(true);
    recorder->stopRecording([held](bool) {
        EveryplayManager::getInstance()->startManualRecording([held](bool started) {
            // A start the platform refuses leaves nothing recording: back to idle.
            if (!started) {
                EveryplayManager::getInstance()->setManualRecordingEnabled(false);
                held->refreshVideoButton(false);
            }
        });
    });
}
