#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Vec2.h"
#include "platform/scene/Node.h"
#include "ui/GraphPaper.h"

#include <map>
#include <string>

class Level;

// A still picture of a stage: the level rendered once into a texture, with optional
// grid paper behind it, the pen figure and a logo in front.
class StageImageNode : public platform::Node, private zf::core::Uncopyable {
public:
    enum LogoType : int {
        GAME_LOGO = 0,
        GAME_LOGO_WHITE = 1,
        SHARE_COVER = 2,
        SHARE_COVER_WHITE = 3,
    };
    static const std::map<LogoType, std::string> LOGO_FRAMES;

    static constexpr int Z_PAPER = 0;
    static constexpr int Z_PICTURE = 1;
    static constexpr int Z_FEATHER = 2;
    static constexpr int Z_LOGO = 3;
    static constexpr int PAPER_SPACING = 32;
    static constexpr int SMALL_PAPER_SPACING = 24;
    static constexpr float COVER_MARGIN = 20.0f;

    // Null when the picture cannot be rendered.
    static StageImageNode* create(Level* level);
    // Builds the level from stage JSON for the picture only; null on failure.
    static StageImageNode* create(const std::string& json);

    void setGraphPaper(GraphPaper::Type type);
    void removeGraphPaper();
    void setLogo(LogoType type);
    void setFeather(int penIndex, const platform::Vec2& position);
    platform::Vec2 getLogoPosition(LogoType type, platform::Node* logo);

private:
    StageImageNode() = default;
    bool initWithLevel(Level* level);

    GraphPaper* _paper = nullptr;
};
