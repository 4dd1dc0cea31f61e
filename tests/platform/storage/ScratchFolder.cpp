/*
 * Writes test input files below the scratch folder, creating their parent folders first.
 */
#include "tests/platform/storage/ScratchFolder.h"

#include <fstream>

void ScratchFolder::write(const std::string& relative, const std::string& content) const
{
    std::filesystem::path target = _path / relative;
    std::filesystem::create_directories(target.parent_path());
    // Binary mode keeps line endings as given, and the temporary stream is closed before the
    // method returns.
    std::ofstream(target, std::ios::binary) << content;
}
