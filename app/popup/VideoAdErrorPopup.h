/*
 * Gives the error popup its own type, icon, analytics screen and text key for a failed reward
 * video.
 */
#pragma once

#include "app/popup/ErrorPopup.h"

// A reward video failed to show.
class VideoAdErrorPopup : public ErrorPopup {
public:
    // Equals what getLocalizeKeyPrefix() builds for VIDEO_AD_ERROR, so the two should change
    // together.
    static constexpr const char* KEY_PREFIX = "VIDEO_AD_ERROR_POPUP_";

    static VideoAdErrorPopup* create(Type type, const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::VIDEO_AD_ERROR; }
    analytics::screen::Type getScreenType() const override { return analytics::screen::POPUP_VIDEO_AD_ERROR; }
    std::string getIconName() const override { return "video_ad_error.png"; }

protected:
    using ErrorPopup::init;
    bool init(Type type, const ChoiceCallback& callback) override;

private:
    VideoAdErrorPopup() = default;
};
