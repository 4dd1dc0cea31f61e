// Feeds arbitrary input scripts to their parser and takes every event it accepted, frame
// by frame. Nothing may crash or hang; an accepted event is always finite and in order.
#include "platform/desktop/InputScript.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::InputScript script;
    std::string error;
    if (!script.parse(std::string(reinterpret_cast<const char*>(data), size), &error)) {
        return 0;
    }
    unsigned int previous = 0;
    for (const platform::InputScript::Event& event : script.getEvents()) {
        if (event.frame < previous || !std::isfinite(event.point.x) || !std::isfinite(event.point.y)) {
            std::abort();
        }
        previous = event.frame;
    }
    if (!script.getEvents().empty()) {
        script.takeEventsUpTo(script.getEvents().back().frame);
    }
    return 0;
}
