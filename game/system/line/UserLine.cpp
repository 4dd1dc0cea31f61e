/*
 * Grows a line point by point, then turns it into a physics object. Each accepted point goes into
 * the line data, which then refreshes the mesh child. generateBody comes last: it recentres the
 * node, attaches the body and starts the per-frame range check.
 */
#include "game/system/line/UserLine.h"

#include "app/common/WindowUtil.h"
#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/line/LineData.h"
#include "game/system/line/UserLineRenderer.h"
#include "platform/base/Rect.h"
#include "platform/physics/PhysicsBody.h"

#include <new>

UserLine* UserLine::create(const Pen& pen)
{
    auto* line = new (std::nothrow) UserLine();
    if (line != nullptr && line->initWithPen(pen)) {
        line->autorelease();
        return line;
    }
    delete line;
    return nullptr;
}

bool UserLine::initWithPen(const Pen& pen)
{
    if (!Node::init()) {
        return false;
    }
    _renderer = UserLineRenderer::create(pen);
    if (_renderer == nullptr) {
        return false;
    }
    addChild(_renderer);
    _pen = pen;
    _lineData = LineData::create(_pen);
    if (_lineData == nullptr) {
        return false;
    }
    _lineData->retain();
    return true;
}

UserLine::~UserLine()
{
    platform::safeRelease(_lineData);
}

bool UserLine::pushVertex(const platform::Vec2& point)
{
    if (_lineData->getJoints().size() >= MAX_POINTS) {
        return false;
    }
    _lineData->pushPoint(point);
    _lineData->updateRenderer(_renderer);
    return true;
}

void UserLine::generateBody()
{
    const platform::Vec2 center = _lineData->getCenter();
    setPosition(center);
    // Shifting the mesh back by the centre keeps it where it was drawn: with centre (100, 50) the
    // mesh sits at (-100, -50) inside the node.
    _renderer->setPosition(-center);
    platform::PhysicsBody* body = platform::PhysicsBody::create();
    _lineData->createPhysicsShapes(body);
    PhysicsBitmaskConstants::Line.setToPhysicsBody(body);
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    setPhysicsBody(body);
    scheduleUpdate();
}

void UserLine::update(float)
{
    const platform::Size level = WindowUtil::getLevelSize();
    // A 480 by 320 level allows x from -240 to 720 and y from -160 to 480.
    const platform::Rect allowed(-level.width / 2.0f, -level.height / 2.0f, level.width * 2.0f, level.height * 2.0f);
    if (!getBoundingBox().intersectsRect(allowed)) {
        unscheduleUpdate();
        // This can drop the last reference to the line, so it has to stay the final step.
        removeFromParent();
    }
}
