#pragma once

namespace Folder {

// The stage-select folder kinds.
enum Type : int { STORY = 0 };

} // namespace Folder
