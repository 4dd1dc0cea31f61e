#pragma once

#include <cstdio>

namespace platform {

// While it lives, what is written to the stream (by this code or a library's) goes
// nowhere: for libraries that print notices a player has no use for.
class ScopedOutputMute {
public:
    explicit ScopedOutputMute(std::FILE* stream);
    ~ScopedOutputMute();
    ScopedOutputMute(const ScopedOutputMute&) = delete;
    ScopedOutputMute& operator=(const ScopedOutputMute&) = delete;

private:
    std::FILE* _stream;
    int _savedDescriptor = -1;
};

} // namespace platform
