#pragma once

namespace LevelSelect {

// The hub's browser views.
enum Mode : int { AREA_SELECT = 2 };

} // namespace LevelSelect
