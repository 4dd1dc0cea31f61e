#pragma once

#include <string>

namespace platform {

// Strict number parsing for command lines and scripts: the whole text must be the number.
class TextNumbers {
public:
    static bool parseInt(const std::string& text, int minimum, int maximum, int* value);
    // "WxH" with both sides from 1 to maximumSide.
    static bool parseSize(const std::string& text, int maximumSide, int* width, int* height);
    // A frame number: 1 or more.
    static bool parseFrame(const std::string& text, unsigned int* frame);
    // Seconds since the Unix epoch: 0 or more.
    static bool parseEpochSeconds(const std::string& text, long long* seconds);
    // A finite decimal number.
    static bool parseFloat(const std::string& text, float* value);
};

} // namespace platform
