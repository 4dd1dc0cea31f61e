/*
 * Points the stream's file descriptor at /dev/null and restores it on destruction, which affects
 * the whole process; if a setup step fails, the stream keeps its target.
 */
#include "platform/base/ScopedOutputMute.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

ScopedOutputMute::ScopedOutputMute(std::FILE* stream) : _stream(stream)
{
    // Text written before the mute must leave the buffer now, or it would vanish with the muted
    // output.
    std::fflush(_stream);
    int descriptor = fileno(_stream);
    int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) {
        return;
    }
    _savedDescriptor = fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (_savedDescriptor >= 0 && dup2(nowhere, descriptor) < 0) {
        close(_savedDescriptor);
        // Tells the destructor that there is nothing to restore.
        _savedDescriptor = -1;
    }
    close(nowhere);
}

ScopedOutputMute::~ScopedOutputMute()
{
    // What the stream buffered meanwhile goes where the stream pointed.
    std::fflush(_stream);
    if (_savedDescriptor >= 0) {
        dup2(_savedDescriptor, fileno(_stream));
        close(_savedDescriptor);
    }
}

} // namespace platform
