#pragma once

#include <filesystem>

// The running test program's output folder: test-output/<program> under the build folder.
std::filesystem::path testOutputDir();
