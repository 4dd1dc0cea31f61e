#pragma once

#include "platform/desktop/InputScript.h"
#include "select/StageInformation.h"

#include <memory>
#include <optional>
#include <vector>

class GameScene;
class Level;

// One play of a story stage in the play scene, as the hub starts it: the scene runs as the
// director's scene from frame 1, the script's touches reach the view before their frame's
// tick, and every frame steps the world by the scene's fixed step. The play ends when the
// scene's level reports the clear or the fail (the scene's own rules), or when no ball has
// moved for a while or the frames run out after the last touch.
class StagePlay {
public:
    enum class Outcome { CLEARED, FAILED, TIMED_OUT };
    struct Result {
        Outcome outcome = Outcome::TIMED_OUT;
        // The frame the play ended in.
        unsigned int frames = 0;
        // The least distance between the two balls' edges over the play: how near it came to
        // a clear.
        float closestGap = 0.0f;
    };

    // Frames the world runs after the last touch at most.
    static constexpr unsigned int FRAMES_AFTER_LAST_TOUCH = 600;

    // Null for a number that names no story stage; the director must have a view.
    static std::unique_ptr<StagePlay> open(int stageNumber);
    ~StagePlay();

    StagePlay(const StagePlay&) = delete;
    StagePlay& operator=(const StagePlay&) = delete;

    // The built level before the first frame: where the balls and objects start.
    Level* level() const;
    const stage::Information& stage() const { return _stage; }
    Result play(const std::vector<platform::InputScript::Event>& events);

private:
    StagePlay(const stage::Information& stage, GameScene* scene);
    bool ballsAtRest() const;
    float gapBetweenBalls() const;

    stage::Information _stage;
    GameScene* _scene;
    // Set by the level's first report of the play's end: whether it cleared.
    std::shared_ptr<std::optional<bool>> _finished = std::make_shared<std::optional<bool>>();
};
