/*
 * Draws a bevelled block that begins to fade at its first contact and then removes its own drawing
 * and body. onContactBegin sets _fading and schedules update, which lowers _remaining, redraws,
 * and finally calls vanish. The drawing and the body sit on two child nodes whose pointers become
 * null in vanish, and other methods test for that before using them. The node itself stays where
 * it is, without children.
 */
#include "game/system/object/FadeOutObject.h"

#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/StagePhysicsConstants.h"
#include "game/system/json/StageEntry.h"

#include "platform/physics/EventListenerPhysicsContact.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsContact.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/render/DrawNode.h"
#include "platform/scene/EventDispatcher.h"

#include <algorithm>
#include <cstdint>
#include <new>

using platform::PhysicsBody;
using platform::Vec2;

const std::map<FadeOutObject::DesignParts, float> FadeOutObject::DESIGN_OPACITY {
    {LEFT_BEVEL, 0.1f}, {TOP_BEVEL, 0.15f}, {RIGHT_BEVEL, 0.05f}, {BOTTOM_BEVEL, 0.0f}, {FACE, 0.2f}};

namespace {
constexpr float BASE_RED = 36.0f / 255.0f;
constexpr float BASE_GREEN = 110.0f / 255.0f;
constexpr float BASE_BLUE = 154.0f / 255.0f;
} // namespace

FadeOutObject* FadeOutObject::create(const platform::Size& size, const float& fadeSeconds)
{
    auto* block = new (std::nothrow) FadeOutObject();
    return platform::autoreleaseIfInitialized(block, block != nullptr && block->initWithFade(size, fadeSeconds));
}

FadeOutObject* FadeOutObject::create(const rapidjson::Value& entry)
{
    platform::Size size;
    // A missing fade time reads as 0, which makes the block vanish on the first update after
    // contact.
    FadeOutObject* block =
        StageEntry::readSize(entry, &size) ? create(size, StageJson::readReal(entry, "fadeouttime", 0.0f)) : nullptr;
    if (block != nullptr) {
        StageEntry::applyPositionAndRotation(block, entry);
    }
    return block;
}

bool FadeOutObject::initWithFade(const platform::Size& size, float fadeSeconds)
{
    if (!Node::init()) {
        return false;
    }
    _baseSize = size;
    _remaining = FULL_ALPHA;
    _fadeSeconds = fadeSeconds;
    _size = size;
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    const Vec2 centre {size.width / 2, size.height / 2};

    _shapeNode = platform::DrawNode::create();
    _shapeNode->setContentSize(size);
    _shapeNode->setAnchorPoint({0.5f, 0.5f});
    _shapeNode->setPosition(centre);
    addChild(_shapeNode);
    // Needs _size, _remaining and the shape node, all set above.
    drawObject();

    _bodyHolder = Node::create();
    _bodyHolder->setContentSize(size);
    _bodyHolder->setAnchorPoint({0.5f, 0.5f});
    _bodyHolder->setPosition(centre);
    addChild(_bodyHolder);
    PhysicsBody* body = PhysicsBody::createBox(size, OBJECT_MATERIAL, Vec2::ZERO, false);
    _bodyHolder->setPhysicsBody(body);
    PhysicsBitmaskConstants::FadeOutObject.setToPhysicsBody(body);

    auto* listener = platform::EventListenerPhysicsContact::create();
    listener->onContactBegin = [this](platform::PhysicsContact& contact) { return onContactBegin(contact); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    setLocalZOrder(Z_ORDER);
    return true;
}

void FadeOutObject::drawObject()
{
    const float w = _size.width;
    const float h = _size.height;
    // The bevel is a fifth of the shorter side: a block of 100 by 50 has bevels 10 wide around a
    // face of 80 by 30.
    const float m = std::min(w, h) / 5;
    // Clamped first, because converting a float outside the range of the byte is undefined.
    const auto alpha = static_cast<std::uint8_t>(std::clamp(_remaining, 0.0f, 255.0f));
    _shapeNode->drawSolidRect(Vec2::ZERO, {w, h},
                              {BASE_RED, BASE_GREEN, BASE_BLUE, static_cast<float>(alpha) / 255.0f});
    const Vec2 parts[][4] = {
        {{0, 0}, {m, m}, {m, h - m}, {0, h}},
        {{0, h}, {m, h - m}, {w - m, h - m}, {w, h}},
        {{w - m, m}, {w - m, h - m}, {w, h}, {w, 0}},
        {{0, 0}, {m, m}, {w - m, m}, {w, 0}},
        {{m, m}, {m, h - m}, {w - m, h - m}, {w - m, m}},
    };
    // The table runs in part order, from LEFT_BEVEL to FACE.
    for (const auto& [part, opacity] : DESIGN_OPACITY) {
        // White is laid over the base colour at a fixed opacity for each part; only the base
        // colour follows _remaining.
        const platform::Color4F white {1.0f, 1.0f, 1.0f, opacity};
        _shapeNode->drawPolygon(parts[part], 4, white, 0.0f, white);
    }
}

bool FadeOutObject::onContactBegin(platform::PhysicsContact& contact)
{
    // Later contacts must not schedule the update again, and after vanish there is no holder left
    // to ask for a body.
    if (_fading || _bodyHolder == nullptr) {
        return true;
    }
    // Either side may be this block: another category-7 body (a lift, a block) can be
    // the contact's first body.
    PhysicsBody* own = _bodyHolder->getPhysicsBody();
    if (own != nullptr && (contact.getShapeA()->getBody() == own || contact.getShapeB()->getBody() == own)) {
        _fading = true;
        scheduleUpdate();
    }
    return true;
}

void FadeOutObject::update(float dt)
{
    // With a fade time of 2 seconds and dt 0.5, each step is a quarter of FULL_ALPHA. A time of
    // zero or less gives a step larger than the whole, so the first update ends the fade and no
    // division by zero occurs.
    const float step = _fadeSeconds > 0.0f ? dt * FULL_ALPHA / _fadeSeconds : FULL_ALPHA + 1.0f;
    _remaining -= step;
    // Gone at the step nearest the fade time: the running sum of steps gathers rounding that
    // would otherwise keep the block one step too long.
    if (_remaining < step / 2.0f) {
        vanish();
        return;
    }
    // The draw node accumulates shapes, so without clearing, the new, fainter drawing would lie on
    // top of the old one.
    _shapeNode->clear();
    drawObject();
}

// The shapes go first, while the holder can still be asked for its body. Removing the children may
// destroy them, so both pointers are cleared at once, and setScale then does nothing.
void FadeOutObject::vanish()
{
    if (PhysicsBody* body = _bodyHolder->getPhysicsBody()) {
        body->removeAllShapes();
    }
    unscheduleUpdate();
    removeAllChildren();
    _shapeNode = nullptr;
    _bodyHolder = nullptr;
}

void FadeOutObject::setScale(float scaleX, float scaleY)
{
    if (scaleX < 0.0f || scaleY < 0.0f || _shapeNode == nullptr) {
        return;
    }
    _scaleX = scaleX;
    _scaleY = scaleY;
    // Based on the original size, so repeated calls do not compound.
    const platform::Size size {_baseSize.width * scaleX, _baseSize.height * scaleY};
    const Vec2 centre {size.width / 2, size.height / 2};
    setContentSize(size);
    // The drawing is stretched by the node's scale while drawObject keeps using the unscaled
    // _size; changing _size as well would apply the factor twice.
    _shapeNode->Node::setScale(scaleX, scaleY);
    _shapeNode->setPosition(centre);
    _bodyHolder->setContentSize(size);
    _bodyHolder->setPosition(centre);
}

void FadeOutObject::toJson(StageJson::Writer& writer)
{
    writer.StartObject();
    StageJson::writeIntMember(writer, "type", getType());
    // This is the scaled size, so a block read back starts from it with factors of 1.
    StageJson::writeSizeMember(writer, getContentSize());
    StageJson::writePointMember(writer, "position", getPosition());
    StageJson::writeRealMember(writer, "rotation", getRotation());
    StageJson::writeRealMember(writer, "fadeouttime", _fadeSeconds);
    writer.EndObject();
}
