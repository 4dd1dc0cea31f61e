#pragma once

#include <string>
#include <vector>

namespace platform {

// Sprite frames asked for but not loaded and shader files not found, in the order they were
// missed, kept until cleared. Safe to call from any thread.
class MissingResources {
public:
    static void reportFrame(const std::string& name);
    static void reportShader(const std::string& file);
    static std::vector<std::string> frames();
    static std::vector<std::string> shaders();
    static void clear();
};

} // namespace platform
