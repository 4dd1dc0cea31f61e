/*
 * Turns the global record of missing resources into failures of the test that caused them. The
 * record is emptied as a test starts, read as it ends and emptied again, so a miss is charged to
 * one test only.
 */
#include "tests/support/MissingResourceListener.h"

#include "platform/render/MissingResources.h"

#include <string>
#include <vector>

namespace {

std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

} // namespace

void MissingResourceListener::OnTestStart(const testing::TestInfo& /*test*/)
{
    platform::MissingResources::clear();
}

void MissingResourceListener::OnTestEnd(const testing::TestInfo& /*test*/)
{
    const std::vector<std::string> frames = platform::MissingResources::frames();
    const std::vector<std::string> shaders = platform::MissingResources::shaders();
    // Both lists are copied before this, since clearing empties the record they come from.
    platform::MissingResources::clear();
    if (!frames.empty()) {
        ADD_FAILURE() << "sprite frames asked for but not loaded: " << joined(frames);
    }
    if (!shaders.empty()) {
        ADD_FAILURE() << "shader files missing: " << joined(shaders);
    }
}
