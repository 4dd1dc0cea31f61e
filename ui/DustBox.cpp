/*
 * Builds a trash box from a lid sprite and a body sprite and turns the lid with a short eased
 * rotation. The open flag flips before the turn starts, so it tells the state asked for, not
 * whether the lid has finished moving.
 */
#include "ui/DustBox.h"

#include "core/PointUtils.h"
#include "platform/render/Sprite.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/RotateTo.h"

using namespace platform;
using zf::core::PointUtils;

namespace {
constexpr float OPEN_ANGLE = 30.0f;
constexpr float TURN_TIME = 0.3f;
} // namespace

DustBox* DustBox::create()
{
    auto* box = new DustBox();
    return autoreleaseIfInitialized(box, box->init());
}

bool DustBox::init()
{
    if (!Node::init()) {
        return false;
    }
    setCascadeColorEnabled(true);
    _lid = Sprite::createWithSpriteFrameName("trash_top.png");
    Sprite* body = Sprite::createWithSpriteFrameName("trash_bottom.png");
    if (_lid == nullptr || body == nullptr) {
        return false;
    }
    setContentSize(Size(90, 90));
    _lid->setAnchorPoint(Vec2(1, 0));
    body->setPosition(PointUtils::pointToParent(body, this, PointUtils::HPos::CENTER, PointUtils::VPos::BOTTOM,
                                                PointUtils::Margin(0, 10)));
    _lid->setPosition(PointUtils::pointToSibling(_lid, body, PointUtils::HPos::CENTER, PointUtils::VPos::OUTSIDE_TOP));
    addChild(body);
    addChild(_lid);
    return true;
}

void DustBox::open()
{
    if (_open) {
        return;
    }
    _open = true;
    turnLidTo(OPEN_ANGLE);
}

void DustBox::close()
{
    if (!_open) {
        return;
    }
    _open = false;
    turnLidTo(0);
}

void DustBox::turnLidTo(float angle)
{
    // A turn still under way is dropped first; otherwise closing during an opening would leave two
    // rotations setting the same angle. This also ends any action a caller started on the lid
    // through getLid.
    _lid->stopAllActions();
    _lid->runAction(EaseAction::create(RotateTo::create(TURN_TIME, angle), EaseCurve::QuadraticIn));
}
