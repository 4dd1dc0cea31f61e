/*
 * Builds a cloned or reversed list from a list of actions, leaving the input list as it is.
 */
#include "platform/scene/actions/ActionList.h"

#include <algorithm>

namespace platform::action_list {

std::vector<FiniteTimeAction*> clones(const std::vector<FiniteTimeAction*>& actions)
{
    std::vector<FiniteTimeAction*> result;
    result.reserve(actions.size());
    for (FiniteTimeAction* action : actions) {
        result.push_back(action->clone());
    }
    return result;
}

std::vector<FiniteTimeAction*> reverses(const std::vector<FiniteTimeAction*>& actions, bool backToFront, bool& ok)
{
    std::vector<FiniteTimeAction*> result;
    result.reserve(actions.size());
    for (FiniteTimeAction* action : actions) {
        FiniteTimeAction* reversed = action->reverse();
        if (reversed == nullptr) {
            // One action without a reverse fails the whole list; the reverses already made are
            // autoreleased, so dropping their pointers needs no release.
            ok = false;
            return {};
        }
        result.push_back(reversed);
    }
    if (backToFront) {
        // Turns the reverses of A, B, C into the order C, B, A, as playing a sequence backwards
        // needs.
        std::reverse(result.begin(), result.end());
    }
    ok = true;
    return result;
}

} // namespace platform::action_list
