#pragma once

#include "pen/PenFactory.h"
#include "platform/scene/Scene.h"
#include "tests/player/PlayerFixture.h"
#include "tests/support/SharedHeadlessContext.h"

#include <gtest/gtest.h>

// The pen catalogue as the start-up reads it, on the shared small headless GL context, under
// a running scene, so pen figures can be made from the build's sheets.
class PenSheetFixture : public player_test::PlayerFixture {
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        sharedHeadlessContext(8, 8);
        PenFactory::loadCategoryData();
        PenFactory::loadPenData();
        scene = startScene();
    }

    platform::Scene* scene = nullptr;
};
