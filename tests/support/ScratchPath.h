#pragma once

#include "tests/support/TestOutputDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A path under the test output folder that belongs to the running test alone, so
// test cases running in parallel processes never share files.
inline std::filesystem::path scratchPathForTest(const std::string& name)
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (test == nullptr) {
        return testOutputDir() / name / "shared";
    }
    return testOutputDir() / name / test->test_suite_name() / test->name();
}
