#pragma once

namespace title_opening {

// The title's openings: the common one draws the smile with a pen, the droid one with
// the mascot.
enum Type : int { COMMON = 0, DROID = 1 };

} // namespace title_opening
