#pragma once

#include "tests/support/HeadlessDirectorFixture.h"

// The headless scene with the generated "ui" sheet loaded.
class HeadlessSceneFixture : public HeadlessDirectorFixture {
protected:
    HeadlessSceneFixture() : HeadlessDirectorFixture({{"ui"}}) {}
};
