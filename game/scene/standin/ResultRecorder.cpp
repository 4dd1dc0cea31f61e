/*
 * Answers the result screen's recording questions from the Java bridge and builds thumbnails from
 * frames held in memory. Those frames come from setThumbnailFrames, which has to be called before
 * createThumbnail for them to be used.
 */
#include "game/scene/standin/ResultRecorder.h"

#include "app/standin/EveryplayManager.h"
#include "core/JNIUtils.h"
#include "game/scene/standin/VideoThumbnail.h"

namespace {

constexpr const char* RECORDING_CLASS = "jp/co/zofarin/libzfcore/video/EveryplayManager";

} // namespace

ResultRecorder* ResultRecorder::getInstance()
{
    static ResultRecorder instance;
    return &instance;
}

bool ResultRecorder::isSupported() const
{
    // The excluded-device check runs only after the bridge has said yes.
    return zf::core::JNIUtils::callStaticBoolMethod(RECORDING_CLASS, "isSupported") &&
           !EveryplayManager::getInstance()->isDeprecatedDevice();
}

bool ResultRecorder::isRecording() const
{
    return zf::core::JNIUtils::callStaticBoolMethod(RECORDING_CLASS, "isRecording");
}

VideoThumbnail* ResultRecorder::createThumbnail() const
{
    return VideoThumbnail::create(_thumbnailFrames);
}
