#pragma once

#include "tests/game/system/GimmickAssets.h"
#include "tests/game/system/StageWorldFixture.h"

#include <memory>

// The stage world with the gimmicks' assets.
class GimmickFixture : public StageWorldFixture {
protected:
    void SetUp() override
    {
        StageWorldFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        gimmicks = std::make_unique<GimmickAssets>(scratchPathForTest("gimmick"));
        // A running scene past its entry transition, as in play.
        scene->onEnterTransitionDidFinish();
    }

    void TearDown() override
    {
        gimmicks.reset();
        StageWorldFixture::TearDown();
    }

private:
    std::unique_ptr<GimmickAssets> gimmicks;
};
