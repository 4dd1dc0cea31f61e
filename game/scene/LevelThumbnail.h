#pragma once

#include "select/StageInformation.h"

#include <string>

class Level;
namespace platform {
class Node;
}

// The picture a level card shows: the live level, bodies stripped and scaled, clipped
// to the card's rounded rectangle; for a story stage the saved clear image instead when
// clear thumbnails are enabled and one exists.
class LevelThumbnail {
public:
    static constexpr const char* STENCIL_FRAME = "ui_rect.png";
    static constexpr float ALPHA_THRESHOLD = 0.01f;

    LevelThumbnail() = delete;

    // The level of stage JSON; an empty text gives the editor's starting level.
    static platform::Node* createFromJson(const std::string& json, float scale);
    static platform::Node* createForStage(const stage::Information& stage, float scale);

private:
    static platform::Node* clipLevel(Level* level, float scale);
};
