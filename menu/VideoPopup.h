#pragma once

#include "app/popup/ClosablePopup.h"

#include <functional>

class RoundButton;

// Manual recording: the record button starts or stops it, the site button opens the video
// service's screen. Neither closes the popup.
class VideoPopup : public ClosablePopup {
public:
    enum Choice : int {
        SITE = 0,
        RECORD = 1,
    };
    using ChoiceCallback = std::function<void(VideoPopup* popup, Choice choice)>;

    static VideoPopup* create(bool recording, const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::VIDEO; }
    // Recording: a red stop button and a disabled grey site button.
    void refreshVideoButton(bool recording);

    RoundButton* getRecordButton() const { return _recordButton; }
    RoundButton* getSiteButton() const { return _siteButton; }
    bool isShowingRecording() const { return _showingRecording; }

private:
    VideoPopup() = default;
    bool initWithCallback(bool recording, const ChoiceCallback& callback);

    ChoiceCallback _choiceCallback;
    RoundButton* _recordButton = nullptr;
    RoundButton* _siteButton = nullptr;
    bool _showingRecording = false;
};
