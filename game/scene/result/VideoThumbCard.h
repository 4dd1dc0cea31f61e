#pragma once

#include "core/bridge/Thumbnail.h"
#include "ui/Card.h"

// The card of the result screen that shows the thumbnails of the last recording, with
// a play mark over them.
class VideoThumbCard : public Card {
public:
    static constexpr float FRAME_INTERVAL = 1.0f;
    // A loop count the thumbnail repeats without end.
    static constexpr int REPEAT_FOREVER = -1;

    // Null when the last recording left no thumbnail.
    static VideoThumbCard* create();
    bool init() override;

    // Shows the thumbnails and runs them in turn without end.
    void startThumbAnimation();
    zf::core::video::Thumbnail* getThumbnail() const { return _thumbnail; }

private:
    VideoThumbCard() = default;

    zf::core::video::Thumbnail* _thumbnail = nullptr;
};
