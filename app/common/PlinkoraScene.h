#pragma once

#include "app/common/AnalyticsScreenType.h"
#include "core/scene/Scene.h"

class PlinkoraSceneData;

// The base of every scene of the game: it reports its screen once initialised and
// closes every open popup when it exits.
class PlinkoraScene : public zf::core::Scene {
public:
    ~PlinkoraScene() override = 0;

    void onExit() override;
    bool init() override;
    bool initWithPhysics() override;
    bool init(PlinkoraSceneData* data);
    bool initWithPhysics(PlinkoraSceneData* data);

    virtual analytics::screen::Type getScreenType() const { return analytics::screen::NONE; }

protected:
    PlinkoraScene() = default;

    // The game-level step after the core set-up.
    virtual bool initialize();

private:
    using zf::core::Scene::init;
    using zf::core::Scene::initWithPhysics;
};
