#pragma once

namespace LevelSelect {

// The hub's browser views.
enum Mode : int {
    FOLDER_SELECT = 1,
    AREA_SELECT = 2,
    STAGE_SELECT = 3,
    FESTIVAL_TABLE = 4,
    BUILDER_STAGES = 5,
};

} // namespace LevelSelect
