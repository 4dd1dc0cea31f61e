#pragma once

#include "ui/Card.h"

class VideoThumbnail;

// The card of the result screen that shows the thumbnails of the last recording, with
// a play mark over them.
class VideoThumbCard : public Card {
public:
    static constexpr float FRAME_INTERVAL = 1.0f;

    // Null when the last recording left no thumbnail.
    static VideoThumbCard* create();
    bool init() override;

    // Shows the thumbnails and runs them in turn without end.
    void startThumbAnimation();
    VideoThumbnail* getThumbnail() const { return _thumbnail; }

private:
    VideoThumbCard() = default;

    VideoThumbnail* _thumbnail = nullptr;
};
