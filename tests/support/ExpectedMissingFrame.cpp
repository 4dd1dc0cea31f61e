/*
 * Removes the misses of one frame name from the shared MissingResources record by clearing it and
 * reporting the rest again.
 */
#include "tests/support/ExpectedMissingFrame.h"

#include "platform/render/MissingResources.h"

#include <utility>
#include <vector>

ExpectedMissingFrame::ExpectedMissingFrame(std::string name)
    : _name(std::move(name)), _missesBefore(platform::MissingResources::frames().size())
{
}

ExpectedMissingFrame::~ExpectedMissingFrame()
{
    const std::vector<std::string> frames = platform::MissingResources::frames();
    const std::vector<std::string> shaders = platform::MissingResources::shaders();
    platform::MissingResources::clear();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Entries before _missesBefore were recorded ahead of this scope, so they stay even under
        // the same name.
        if (i < _missesBefore || frames[i] != _name) {
            platform::MissingResources::reportFrame(frames[i]);
        }
    }
    for (const std::string& shader : shaders) {
        platform::MissingResources::reportShader(shader);
    }
}
