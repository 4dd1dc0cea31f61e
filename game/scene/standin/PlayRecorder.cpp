/*
 * Answers recording requests without recording. Each callback runs before the method returns, so
 * callers must be ready for that: starting and showing report false, while stopping reports true.
 */
#include "game/scene/standin/PlayRecorder.h"

PlayRecorder* PlayRecorder::getInstance()
{
    static PlayRecorder instance;
    return &instance;
}

void PlayRecorder::startAutoRecording(const std::function<void(bool)>& callback) const
{
    if (callback) {
        callback(false);
    }
}

void PlayRecorder::stopRecording(const std::function<void(bool)>& callback) const
{
    if (callback) {
        callback(true);
    }
}

void PlayRecorder::showRecordedVideo(const std::function<void(bool)>& callback) const
{
    if (callback) {
        callback(false);
    }
}
