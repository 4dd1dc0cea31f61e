/*
 * Redraws a timing bar on every update from the sections that PerformanceRecorder last closed.
 * init() creates the draw node and schedules update(), which clears the node, paints the panel and
 * the budget line, then lays the sections side by side from the left. Nothing is kept between
 * updates but the draw node itself.
 */
#include "ui/PerformanceRecordRenderer.h"

#include "platform/base/Ref.h"
#include "platform/render/DrawNode.h"
#include "ui/PerformanceRecorder.h"

#include <new>

using namespace platform;

namespace {

constexpr float WIDTH = 1136.0f;
constexpr float HEIGHT = 640.0f;
constexpr float PANEL_LEFT = 20.0f;
// 1136 / 4 = 284, so the panel is 264 wide; less a border of 2 on both sides, that leaves the 260
// of INNER_WIDTH. Change these values together.
constexpr float PANEL_RIGHT = WIDTH / 4;
constexpr float PANEL_BOTTOM = HEIGHT - 40;
constexpr float PANEL_TOP = HEIGHT - 20;
constexpr float BORDER = 2.0f;
constexpr float BUDGET_OVERHANG = 5.0f;

Color4F opaque(const Color3B& color)
{
    return Color4F(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1.0f);
}

} // namespace

PerformanceRecordRenderer* PerformanceRecordRenderer::create()
{
    auto* renderer = new (std::nothrow) PerformanceRecordRenderer();
    return autoreleaseIfInitialized(renderer, renderer != nullptr && renderer->init());
}

bool PerformanceRecordRenderer::init()
{
    if (!Node::init()) {
        return false;
    }
    _drawNode = DrawNode::create();
    if (_drawNode == nullptr) {
        return false;
    }
    addChild(_drawNode);
    scheduleUpdate();
    return true;
}

void PerformanceRecordRenderer::update(float)
{
    // Without this, each update would draw on top of the shapes of the last one.
    _drawNode->clear();
    _drawNode->drawSolidRect(Vec2(PANEL_LEFT, PANEL_BOTTOM), Vec2(PANEL_RIGHT, PANEL_TOP),
                             Color4F(0.8f, 0.8f, 0.8f, 1.0f));
    _drawNode->drawLine(Vec2(PANEL_RIGHT, PANEL_BOTTOM - BUDGET_OVERHANG),
                        Vec2(PANEL_RIGHT, PANEL_TOP + BUDGET_OVERHANG), Color4F(0.1f, 0.1f, 0.1f, 1.0f));
    float offset = 0;
    for (const PerformanceRecorder::Section& section : PerformanceRecorder::getInstance()->getDurationData()) {
        // A section of 1/120 second gets 260 * (1/120) / (1/60) = 130 units. The width is not
        // capped, so a frame over budget runs past the line.
        const float width = INNER_WIDTH * section.second / FRAME_BUDGET;
        const float left = PANEL_LEFT + BORDER + offset;
        _drawNode->drawSolidRect(Vec2(left, PANEL_BOTTOM + BORDER), Vec2(left + width, PANEL_TOP - BORDER),
                                 opaque(section.first));
        offset += width;
    }
}
