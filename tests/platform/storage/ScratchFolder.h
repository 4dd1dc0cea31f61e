#pragma once

#include "tests/support/ScratchPath.h"

#include <filesystem>
#include <string>

// A fresh, empty folder under the test output folder, named after the running test.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name) : _path(scratchPathForTest(name))
    {
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }

    // The folder's path with a trailing "/".
    std::string path() const { return _path.string() + "/"; }
    std::string file(const std::string& relative) const { return path() + relative; }

    void write(const std::string& relative, const std::string& content) const;

private:
    std::filesystem::path _path;
};
