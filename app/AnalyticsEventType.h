#pragma once

namespace analytics {
namespace event {
namespace launch {

// How the application came up: started, or back from the background.
enum Type : int {
    LAUNCHED = 0,
    LAUNCHED_FROM_BACKGROUND = 1,
};

} // namespace launch
} // namespace event
} // namespace analytics
