#pragma once

#include "tools/stage_solver/HeadlessStageWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A test suite whose cases play story stages: one headless stage world for the whole suite.
class StageWorldSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::string error;
        world() = HeadlessStageWorld::create(&error);
        ASSERT_NE(world(), nullptr) << error;
    }

    static void TearDownTestSuite() { world().reset(); }

    static std::unique_ptr<HeadlessStageWorld>& world()
    {
        static std::unique_ptr<HeadlessStageWorld> theWorld;
        return theWorld;
    }
};
