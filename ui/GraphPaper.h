#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Color.h"
#include "platform/scene/Node.h"

#include <map>

namespace platform {
class DrawNode;
class Image;
class RenderTexture;
class Sprite;
} // namespace platform

// The squared-paper background. Each distinct paper (size, spacing, type) is made once,
// filled on the CPU or drawn into a render texture, and kept as a PNG file by
// GraphPaperTextureCache.
class GraphPaper : public platform::Node, private zf::core::Uncopyable {
public:
    enum Type : int {
        STANDARD = 0,
        EDITOR = 1,
        FESTIVAL_0 = 4,
        FESTIVAL_1 = 5,
        FESTIVAL_2 = 6,
        NONE = 7,
    };
    enum RenderMode : int {
        DESIGN_RESOLUTION = 0,
        DEVICE_RESOLUTION = 1,
        DESIGN_RESOLUTION_TWICE = 2,
        FROM_CACHE = 3,
    };

    static constexpr int DEFAULT_SPACING = 32;
    static const std::map<Type, platform::Color3B> PAPER_COLORS;
    static const std::map<Type, platform::Color3B> LINE_COLORS;

    static GraphPaper* create(const platform::Size& size);
    static GraphPaper* create(const platform::Size& size, Type type);
    static GraphPaper* create(const platform::Size& size, int spacing);
    static GraphPaper* create(const platform::Size& size, int spacing, Type type);

    Type getType() const { return _type; }
    RenderMode getRenderMode() const { return _renderMode; }
    // The sprite showing the paper now (the drawn one is replaced once its file is written).
    platform::Sprite* getPaperImage() const;
    // Moves the paper image up by dy.
    void setAdjustedY(float dy);

    platform::RenderTexture* createNewGraphPaper(const platform::Size& size, int spacing, Type type);
    // The plain grid of the types that have one (others: null) as createNewGraphPaper draws
    // it, filled on the CPU, top row first; autoreleased.
    platform::Image* createPlainGridImage(const platform::Size& size, int spacing, Type type);
    platform::DrawNode* drawCircleAndSegments(const platform::Vec2& centre, int spacing, Type type);
    platform::RenderTexture* recreateForFittingResolution(platform::RenderTexture* texture, const platform::Size& size,
                                                          Type type);
    // Renders into the open render texture: once, or twice in DESIGN_RESOLUTION_TWICE.
    void visitNode(platform::Node* node);

protected:
    bool initWithSize(const platform::Size& size, int spacing, Type type);

private:
    void visitRect(const platform::Color3B& color, float x, float y, float width, float height);

    Type _type = NONE;
    RenderMode _renderMode = FROM_CACHE;
    float _textureHeight = 0;
};
