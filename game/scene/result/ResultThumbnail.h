#pragma once

#include "core/Uncopyable.h"
#include "game/scene/GameType.h"
#include "platform/scene/Node.h"

#include <functional>

class StageData;
namespace platform {
class Sprite;
}

// The picture at the left of the result menu: the looping thumbnail of the play's
// recording, else the clear image of the stage, 504 points wide. Its verdict badge
// shows the clear or the failure of the play.
class ResultThumbnail : public platform::Node, private zf::core::Uncopyable {
public:
    enum Kind : int {
        VIDEO = 0,
        IMAGE = 1,
        NOTHING = 2,
    };
    using Callback = std::function<void(ResultThumbnail*)>;

    static constexpr float IMAGE_WIDTH = 504.0f;
    static constexpr float BADGE_MARGIN = 10.0f;
    static constexpr float BADGE_PULSE_SCALE = 1.1f;
    static constexpr float BADGE_PULSE_TIME = 0.1f;
    static constexpr float STAR_BURST_DURATION = 1.6f;
    static constexpr int STAR_COUNT = 30;
    static const platform::Color3B FAILURE_RAY_COLOR;

    // Null when neither a video nor an image can be shown.
    static ResultThumbnail* create(game::Type gameType, StageData* stageData, bool completed);
    ~ResultThumbnail() override;

    // Shows the verdict badge; the callback, when given, follows the badge's burst.
    void startAnimation(const Callback& callback);
    int getType() const { return _kind; }
    // Null until the animation has started.
    platform::Sprite* getBadge() const { return _badge; }

protected:
    ResultThumbnail() = default;
    bool initWithStage(game::Type gameType, StageData* stageData, bool completed);
    // The running thumbnail card of the last recording, or null.
    platform::Node* createVideoThumbnail();
    // The clear image of the play, scaled to the thumbnail's width, or null.
    platform::Node* createImageThumbnail();

private:
    platform::Sprite* findClearImage() const;

    game::Type _gameType = game::NONE;
    StageData* _stageData = nullptr;
    bool _completed = false;
    int _kind = NOTHING;
    platform::Sprite* _badge = nullptr;
};
