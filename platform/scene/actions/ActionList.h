#pragma once

#include <vector>

#include "platform/scene/actions/FiniteTimeAction.h"

namespace platform::action_list {

// Autoreleased clones, in the same order.
std::vector<FiniteTimeAction*> clones(const std::vector<FiniteTimeAction*>& actions);
// Autoreleased reverses, in the same order or back to front; empty with `ok` false when
// one of the actions has no reverse.
std::vector<FiniteTimeAction*> reverses(const std::vector<FiniteTimeAction*>& actions, bool backToFront, bool& ok);

} // namespace platform::action_list
