#pragma once

#include "select/StageInformation.h"
#include "ui/GraphPaper.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class Level;
class StageImageNode;
namespace platform {
class RenderTexture;
class Sprite;
}

// Renders stage pictures into PNG files in the writable folder and loads them back.
// Every save returns at once; the callback runs on the engine thread once the file is
// written (also when writing failed), after the cached texture of the path was reloaded.
class ImageUtil {
public:
    static constexpr const char* CLEAR_IMAGE_NAME = "clearImage.png";
    static constexpr const char* SHARE_IMAGE_NAME = "shareImage.png";
    // The stage-list picture: three cards to a row, 40 around each, under the share cover.
    static constexpr int STAGE_LIST_COLUMNS = 3;
    static constexpr float STAGE_LIST_GAP = 40.0f;
    static constexpr float STAGE_LIST_COVER_INSET = 20.0f;
    static constexpr const char* STAGE_LIST_COVER = "share_cover.png";
    using Callback = std::function<void(platform::RenderTexture* texture, const std::string& fullPath)>;

    ImageUtil() = delete;

    // "cleared_area_%d_stage_%d.png", area and stage counted from 1.
    static std::string getClearImageName(const stage::Information& stage);
    // Characters of the stage id other than letters, digits, "-" and "_" become "_".
    static std::string getFestivalClearImageName(int festivalId, const std::string& stageId);
    static std::string getRecentClearImageName();
    static std::string getRecentShareImageName();

    // A linearly filtered sprite of the file, or null when there is none.
    static platform::Sprite* createAntialiasedImage(const std::string& path);
    static platform::Sprite* createClearImage(const stage::Information& stage);
    static platform::Sprite* createFestivalClearImage(int festivalId, const std::string& stageId);

    // The ended picture of a played level with its pen figure, no paper, drawn from the
    // level's picture already made; null on failure.
    static platform::RenderTexture* createImageRenderTexture(StageImageNode* picture, Level* level);
    // The level on its paper with the pen figure and the share cover, as "clearImage.png".
    static void saveStageClearShareImage(Level* level, GraphPaper::Type type, const Callback& done);
    // A user-made stage on plain paper with the share cover, as "shareImage.png".
    static void saveCraftStageShareImage(Level* level, const Callback& done);
    // One sprite frame at its own size, as "shareImage.png".
    static void saveStaticShareImage(const std::string& spriteFrameName, const Callback& done);
    static int stageListRowCount(std::size_t stageCount);
    // The cards of an area's stages on grid paper; null for an empty list or when a card
    // cannot be made.
    static platform::RenderTexture* createStageListShareImage(stage::Area area, const std::vector<int>& stages);
    // As "shareImage.png"; the callback gets a null texture when nothing could be drawn.
    static void saveStageListShareImage(stage::Area area, const std::vector<int>& stages, const Callback& done);

private:
    static void addFeatherOfLevel(StageImageNode* node, Level* level);
    static platform::RenderTexture* renderAtOwnSize(platform::Node* node);
    static void save(platform::RenderTexture* texture, const std::string& fileName, const Callback& done);
};
