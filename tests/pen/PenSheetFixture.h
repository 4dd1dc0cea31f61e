#pragma once

#include "pen/PenFactory.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/scene/Scene.h"
#include "tests/player/PlayerFixture.h"
#include "tests/support/TestResources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The pen catalogue and its sheets from the build's resources on a small headless GL context,
// under a running scene, so pen figures can be made.
class PenSheetFixture : public player_test::PlayerFixture {
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        std::string error;
        context = platform::HeadlessGLContext::create(8, 8, &error);
        ASSERT_NE(context, nullptr) << error;
        context->makeCurrent();
        previousRoot = files()->getResourceRoot();
        useTestResources();
        PenFactory::loadCategoryData();
        PenFactory::loadPenData();
        scene = startScene();
    }
    void TearDown() override
    {
        files()->setResourceRoot(previousRoot);
        PlayerFixture::TearDown();
    }

    std::unique_ptr<platform::HeadlessGLContext> context;
    std::string previousRoot;
    platform::Scene* scene = nullptr;
};
