/*
 * Draws the title's smile as a progress bar opened from the left while a pen-tip sprite moves
 * along an arc. Starting the animation waits out a delay, then schedules a per-frame step that
 * advances the angle, places the tip, derives the shown percentage from the tip's x and reports to
 * the callback. The last step turns the line into a static body. The shape file behind that body
 * is held from construction and given back once, at exit or destruction.
 */
#include "app/title/TitleDrawLine.h"

#include "core/PointUtils.h"
#include "game/system/PEShapeCache.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/Sprite.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Show.h"

#include <cmath>
#include <new>

namespace {
const std::string UPDATE_KEY = "TitleDrawLine::updateDrawAngle";
}

TitleDrawLine::TitleDrawLine()
{
    PEShapeCache::getInstance()->retainBodysWithFile(SHAPE_FILE);
}

TitleDrawLine::~TitleDrawLine()
{
    releaseShapeFile();
}

void TitleDrawLine::releaseShapeFile()
{
    // The flag lets the exit and the destructor both call this while the cache sees a single
    // release for the constructor's single retain.
    if (_holdsShapeFile) {
        _holdsShapeFile = false;
        PEShapeCache::getInstance()->releaseBodysWithFile(SHAPE_FILE);
    }
}

TitleDrawLine* TitleDrawLine::create(float startAngle)
{
    auto* line = new (std::nothrow) TitleDrawLine();
    return platform::autoreleaseIfInitialized(line, line != nullptr && line->initWithAngle(startAngle));
}

bool TitleDrawLine::initWithAngle(float startAngle)
{
    platform::Sprite* mouth = platform::Sprite::createWithSpriteFrameName("title_mouth.png");
    _edge = platform::Sprite::createWithSpriteFrameName("title_mouth_edge.png");
    // Both sprites are checked before use, and the timer must have its sprite before placeEdge
    // reads the content size.
    if (mouth == nullptr || _edge == nullptr || !initWithSprite(mouth)) {
        return false;
    }
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    _angle = startAngle;
    setType(Type::BAR);
    // A midpoint on the left edge and a change rate along x alone make the percentage open the bar
    // from left to right at full height.
    setMidpoint(platform::Vec2(0.0f, 0.5f));
    setBarChangeRate(platform::Vec2(1.0f, 0.0f));
    setPercentage(0.0f);
    _edge->setVisible(false);
    addChild(_edge);
    placeEdge();
    return true;
}

void TitleDrawLine::placeEdge()
{
    // The arc is centred CENTRE_RISE above the line's middle, so its low part forms the smile: at
    // 270 degrees the tip is 290 - 254 = 36 below the middle.
    const platform::Size& size = getContentSize();
    const float radians = zf::core::RADIAN(_angle);
    _edge->setRotation(90.0f - _angle);
    _edge->setPosition(platform::Vec2(std::cos(radians) * RADIUS + size.width / 2.0f,
                                      std::sin(radians) * RADIUS + CENTRE_RISE + size.height / 2.0f));
}

void TitleDrawLine::toPhysicsObject(bool dynamic)
{
    platform::PhysicsBody* body = PEShapeCache::getInstance()->getPhysicsBodyByName(BODY_NAME);
    if (body == nullptr) {
        return;
    }
    body->setDynamic(dynamic);
    body->setMass(BODY_MASS);
    setPhysicsBody(body);
}

void TitleDrawLine::startDrawAnimation(float delay, const DrawCallback& callback)
{
    _drawCallback = callback;
    // The edge runs the wait, but the step is scheduled on the line itself, where updateDrawAngle
    // later unschedules it by the same key.
    _edge->runAction(platform::Sequence::create(
        platform::DelayTime::create(delay), platform::Show::create(),
        platform::CallFunc::create([this] { schedule([this](float dt) { updateDrawAngle(dt); }, UPDATE_KEY); })));
}

void TitleDrawLine::updateDrawAngle(float)
{
    // The cap makes the last step land exactly on the end: 311 goes to 312, not 313.
    _angle = std::fmin(_angle + ANGLE_STEP, END_ANGLE);
    placeEdge();
    const platform::Size& size = getContentSize();
    const float shown = 100.0f * _edge->getPositionX() / size.width;
    // The tip may start left of the bar, where its x is negative; nothing is shown until it
    // reaches the left edge.
    setPercentage(shown < 0.0f ? 0.0f : shown);
    const bool done = _angle >= END_ANGLE;
    if (done) {
        setPercentage(100.0f);
        _edge->setVisible(false);
        unschedule(UPDATE_KEY);
        toPhysicsObject(false);
    }
    if (_drawCallback) {
        // Converts the tip from the line's own space to its parent's, which holds because the
        // anchor is the centre. With the line at (320, 400), the tip at 270 degrees is (320, 364).
        const platform::Vec2 tip =
            _edge->getPosition() - platform::Vec2(size.width / 2.0f, size.height / 2.0f) + getPosition();
        _drawCallback(this, tip, done);
    }
}

void TitleDrawLine::onExitTransitionDidStart()
{
    ProgressTimer::onExitTransitionDidStart();
    // Only this line's use: other screens, a new title among them, may hold the file too.
    releaseShapeFile();
}
