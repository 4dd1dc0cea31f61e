#pragma once

#include <gtest/gtest.h>

// Fails a test during which a sprite frame was asked for but not loaded, or a shader file
// was not found. The record starts empty with every test.
class MissingResourceListener : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo& test) override;
};
