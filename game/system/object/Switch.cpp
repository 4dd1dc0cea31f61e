/*
 * Builds a button from a text label, gives the label a two-box static body and listens for physics
 * contacts. The body sits on the label instead of the node, so the node's body accessors redirect
 * there, and contact checks compare against that same body. A ball's first contact takes the
 * linked lasers off their parents and starts the sinking, which ends with the node removing
 * itself. A flag set at that moment makes later contacts do nothing.
 */
#include "game/system/object/Switch.h"

#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/PhysicsUtil.h"
#include "game/system/json/StageEntry.h"
#include "game/system/object/Laser.h"

#include "core/localize/LabelUtils.h"
#include "platform/physics/EventListenerPhysicsContact.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsContact.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/physics/PhysicsShapeBox.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/Hide.h"
#include "platform/scene/actions/MoveBy.h"
#include "platform/scene/actions/RemoveSelf.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/text/Label.h"

#include <new>

using platform::PhysicsBody;

namespace {
const platform::Color3B BUTTON_COLOR {168, 169, 169};
}

Switch* Switch::create(Laser* laser)
{
    auto* button = new (std::nothrow) Switch();
    return platform::autoreleaseIfInitialized(button, button != nullptr && button->initWithLaser(laser));
}

// The entry supplies only the placement. The switch starts with no lasers, so they have to be
// linked afterwards through addLaser.
Switch* Switch::create(const rapidjson::Value& entry)
{
    Switch* button = create(nullptr);
    if (button != nullptr) {
        StageEntry::applyPositionAndRotation(button, entry);
    }
    return button;
}

Switch::~Switch()
{
    _lasers.clear();
}

bool Switch::initWithLaser(Laser* laser)
{
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    addLaser(laser);
    _buttonLabel = zf::core::LabelUtils::createLabel(TEXT, FONT_SIZE, BUTTON_COLOR);
    if (_buttonLabel == nullptr) {
        return false;
    }
    const platform::Size labelSize = _buttonLabel->getContentSize();
    // The node is lower than its label, and the label is centred in it whatever its anchor. With a
    // 30 x 50 label anchored at its middle, the node is 30 x 30 and the label's y is (30 - 50) / 2
    // + 0.5 * 50 = 15.
    setContentSize({labelSize.width, 0.6f * labelSize.height});
    const platform::Vec2 anchor = _buttonLabel->getAnchorPoint();
    _buttonLabel->setPosition((getContentSize().width - labelSize.width) / 2 + anchor.x * labelSize.width,
                              (getContentSize().height - labelSize.height) / 2 + anchor.y * labelSize.height);
    addChild(_buttonLabel);
    // Needs both the label and the content size, so it cannot move further up.
    generatePhysicsBody();

    auto* listener = platform::EventListenerPhysicsContact::create();
    listener->onContactBegin = [this](platform::PhysicsContact& contact) { return onContactBegin(contact); };
    listener->onContactSeparate = [this](platform::PhysicsContact& contact) { onContactSeparate(contact); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void Switch::generatePhysicsBody()
{
    const float width = getContentSize().width;
    const float height = getContentSize().height;
    PhysicsBody* body = PhysicsBody::create();
    const platform::PhysicsMaterial material {0.0f, 0.0f, 0.0f};
    // The crossbar lies flush with the top. For a height of 30 it is 3 thick and centred at 15 -
    // 1.5 = 13.5, so its upper edge is at 15. The stem below is a sixth of the width and runs the
    // full height.
    body->addShape(platform::PhysicsShapeBox::create({width, height / 10}, material, {0.0f, height / 2 - height / 20}));
    body->addShape(platform::PhysicsShapeBox::create({width / 6, height}, material));
    _buttonLabel->setPhysicsBody(body);
    body->setDynamic(false);
    PhysicsBitmaskConstants::Switch.setToPhysicsBody(body);
}

void Switch::addLaser(Laser* laser)
{
    if (laser != nullptr) {
        _lasers.pushBack(laser);
    }
}

void Switch::setScale(float, float) {}

void Switch::setPhysicsBody(PhysicsBody* body)
{
    // Until initWithLaser has made the label there is nothing to hold a body, so the call is
    // dropped.
    if (_buttonLabel != nullptr) {
        _buttonLabel->setPhysicsBody(body);
    }
}

PhysicsBody* Switch::getPhysicsBody() const
{
    return _buttonLabel != nullptr ? _buttonLabel->getPhysicsBody() : nullptr;
}

void Switch::toJson(StageJson::Writer& writer)
{
    writer.StartObject();
    StageJson::writeIntMember(writer, "type", getType());
    StageJson::writePointMember(writer, "position", getPosition());
    StageJson::writeRealMember(writer, "rotation", getRotation());
    writer.EndObject();
}

bool Switch::onContactBegin(platform::PhysicsContact& contact)
{
    PhysicsBody* switchBody = nullptr;
    if (!PhysicsUtil::checkBodiesCategory(contact.getShapeA()->getBody(), contact.getShapeB()->getBody(),
                                          ContactCategories::Switch, ContactCategories::Ball, &switchBody, nullptr)) {
        return true;
    }
    // Only the touched switch acts, and only once.
    if (switchBody != getPhysicsBody() || _sinking) {
        return true;
    }
    for (Laser* laser : _lasers) {
        // A laser that has already left the scene has no parent and is skipped. The list still
        // retains it, so the pointer stays valid.
        if (laser->getParent() != nullptr) {
            laser->removeFromParent();
        }
    }
    sink();
    return true;
}

void Switch::onContactSeparate(platform::PhysicsContact&) {}

void Switch::sink()
{
    // Set before the actions start, because the body is still present while the button sinks and
    // the ball may touch it again.
    _sinking = true;
    _buttonLabel->runAction(platform::MoveBy::create(SINK_SECONDS, {0.0f, -_buttonLabel->getContentSize().height / 6}));
    // Runs on the node alongside the label's move and waits the same time, so the button is hidden
    // and removed as the move ends.
    runAction(platform::Sequence::create(platform::DelayTime::create(SINK_SECONDS), platform::Hide::create(),
                                         platform::RemoveSelf::create()));
}
