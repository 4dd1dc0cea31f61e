#pragma once

#include "menu/VideoPopup.h"

// Opens the video popup and carries out its choices: the record button stops a running
// manual recording and shows the video, or ends any recording and starts a manual one;
// the site button opens the video service's screen.
class VideoPopupProcedure {
public:
    enum InvokerType : int {
        HOME_MENU = 0,
    };

    VideoPopupProcedure() = delete;

    // The callback (may be empty) hears each choice after it was carried out.
    static void process(InvokerType invoker, const VideoPopup::ChoiceCallback& callback);

private:
    static void onRecordTouched(VideoPopup* popup);
};
