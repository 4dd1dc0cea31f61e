/*
 * Takes the folder's last part from the executable's own file name through /proc/self/exe, without
 * creating the folder.
 */
#include "tests/support/TestOutputDir.h"

std::filesystem::path testOutputDir()
{
    static const std::filesystem::path folder = std::filesystem::path(PLINKORA_BINARY_DIR) / "test-output" /
        std::filesystem::read_symlink("/proc/self/exe").filename();
    return folder;
}
