#pragma once

#include "select/StageInformation.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class RenderTexture;
}

// The picture of one story area's stage cards that the hub shares, three cards to a row
// under the share cover on grid paper, until the image utility draws it.
class StageListShareImage {
public:
    using Callback = std::function<void(platform::RenderTexture* texture, const std::string& fullPath)>;
    static constexpr int COLUMNS = 3;
    static constexpr float GAP = 40.0f;
    static constexpr float COVER_INSET = 20.0f;
    static constexpr const char* COVER = "share_cover.png";

    StageListShareImage() = delete;

    static int rowCount(std::size_t stageCount) { return stageCount == 0 ? 0 : static_cast<int>((stageCount - 1) / COLUMNS) + 1; }
    // Null for an empty list or when the cards cannot be made.
    static platform::RenderTexture* create(stage::Area area, const std::vector<int>& stages);
    // Saved as the share image; the callback runs once the file is written (also when
    // nothing could be drawn, with a null texture).
    static void save(stage::Area area, const std::vector<int>& stages, const Callback& done);
};
