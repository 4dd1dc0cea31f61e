/*
 * Lays a net sprite and a black outline over a rectangle and gives it a static box body, all
 * carried by a centred holder node. Creation sets the size, builds the visuals and then the body,
 * which is measured from the content size. Later resizing goes through setScale to updateSize,
 * which recomputes the layout from _baseSize and the two factors.
 */
#include "game/system/object/CantTouchArea.h"

#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/StagePhysicsConstants.h"
#include "game/system/json/StageEntry.h"
#include "game/system/object/WrapShader.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/render/NineSliceSprite.h"
#include "platform/render/Sprite.h"

#include <new>

using platform::PhysicsBody;

namespace {
const platform::Rect OUTLINE_INSETS {10.0f, 10.0f, 20.0f, 20.0f};
}

CantTouchArea* CantTouchArea::create(const platform::Vec2& position, const platform::Size& size)
{
    auto* area = new (std::nothrow) CantTouchArea();
    return platform::autoreleaseIfInitialized(area, area != nullptr && area->initWithArea(position, size));
}

// An entry without a readable size gives null; a missing rotation means 0.
CantTouchArea* CantTouchArea::create(const rapidjson::Value& entry)
{
    platform::Size size;
    CantTouchArea* area =
        StageEntry::readSize(entry, &size) ? create(StageJson::readPoint(entry, "position"), size) : nullptr;
    if (area != nullptr) {
        area->setRotation(StageJson::readReal(entry, "rotation", 0.0f));
    }
    return area;
}

bool CantTouchArea::initWithArea(const platform::Vec2& position, const platform::Size& size)
{
    if (!Node::init()) {
        return false;
    }
    setContentSize(size);
    _baseSize = size;
    setAnchorPoint({0.5f, 0.5f});
    setPosition(position);
    setLocalZOrder(Z_ORDER);

    _holder = Node::create();
    _holder->setPosition(size.width / 2, size.height / 2);
    _holder->setContentSize(size);
    _holder->setAnchorPoint({0.5f, 0.5f});
    addChild(_holder);
    if (!generateNet()) {
        return false;
    }
    generatePhysicsBody();
    return true;
}

bool CantTouchArea::generateNet()
{
    _net = platform::Sprite::create(NET_TEXTURE);
    _outline = platform::NineSliceSprite::createWithSpriteFrameName(OUTLINE_FRAME, OUTLINE_INSETS);
    if (_net == nullptr || _outline == nullptr) {
        return false;
    }
    // The program is optional: without one the net keeps the sprite's default.
    if (platform::GLProgram* program = WrapShader::getProgram()) {
        _net->setGLProgram(program);
    }
    _holder->addChild(_net);
    _outline->setColor(platform::Color3B::BLACK);
    _outline->setAnchorPoint({0.5f, 0.5f});
    _holder->addChild(_outline);
    updateSize();
    return true;
}

void CantTouchArea::updateSize()
{
    // Computed from the base size, so factors replace each other: a base of 100 by 40 scaled by 2
    // and then by 3 is 300 by 120, not 600 by 240.
    const platform::Size size {_baseSize.width * _scaleX, _baseSize.height * _scaleY};
    const platform::Vec2 centre {size.width / 2, size.height / 2};
    setContentSize(size);
    _outline->setPreferredSize(size);
    _holder->setContentSize(size);
    // One centre serves both the holder in this node and the sprites in the holder, because the
    // two nodes have the same size.
    _outline->setPosition(centre);
    _holder->setPosition(centre);
    // The net grows through its texture rectangle while its own scale stays 1, so its pattern is
    // not stretched.
    _net->setTextureRect({0.0f, 0.0f, size.width, size.height});
    _net->setPosition(centre);
    _net->Node::setScale(1.0f);
}

void CantTouchArea::generatePhysicsBody()
{
    PhysicsBody* body = PhysicsBody::createBox(getContentSize(), OBJECT_MATERIAL, platform::Vec2::ZERO, false);
    _holder->setPhysicsBody(body);
    PhysicsBitmaskConstants::CantTouchArea.setToPhysicsBody(body);
}

void CantTouchArea::setScale(float scaleX, float scaleY)
{
    // Zero passes this test and collapses the area; only negative factors are refused.
    if (scaleX < 0.0f || scaleY < 0.0f) {
        return;
    }
    _scaleX = scaleX;
    _scaleY = scaleY;
    markPlacementChanged();
    updateSize();
}

void CantTouchArea::setPhysicsBody(PhysicsBody* body)
{
    if (_holder == nullptr) {
        return;
    }
    if (body == nullptr) {
        _holder->setPhysicsBody(nullptr);
        return;
    }
    // The given body is only cleared and never attached; generatePhysicsBody makes the one that
    // the holder gets.
    body->removeFromWorld();
    body->removeAllShapes();
    generatePhysicsBody();
}

PhysicsBody* CantTouchArea::getPhysicsBody() const
{
    return _holder != nullptr ? _holder->getPhysicsBody() : nullptr;
}

// The size written already includes the scale, so an area read back has it as its base size with
// factors of 1.
void CantTouchArea::toJson(StageJson::Writer& writer)
{
    writer.StartObject();
    StageJson::writeBoxMembers(writer, getType(), getPosition(), getContentSize(), getRotation());
    writer.EndObject();
}
