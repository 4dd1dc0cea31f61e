/*
 * Provides the common steps for scene transitions that treat part of a scene as a card. A scene is
 * rendered once into a texture, which is cut into the card and the full-width strips above and
 * below it. Helpers then build the eased movements, slide the strips away and finish the
 * transition when the card has landed. Entering plays the sound and calls startCard, where the
 * particular transition puts these pieces together.
 */
#include "app/transition/TransitionCard.h"

#include "app/common/SoundManager.h"
#include "platform/render/BlendFunc.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Director.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/MoveTo.h"
#include "platform/scene/actions/RemoveSelf.h"
#include "platform/scene/actions/RotateTo.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Spawn.h"
#include "ui/effect/DropShadow.h"

#include <cmath>

namespace {

platform::Sprite* cut(platform::Texture2D* texture, const platform::Rect& rect)
{
    platform::Sprite* sprite = platform::Sprite::createWithTexture(texture, rect);
    if (sprite != nullptr) {
        // The render target holds premultiplied colours, and its rows run bottom up. The rectangle
        // can therefore use scene coordinates as they are, and the flip sets the picture upright.
        sprite->setBlendFunc(platform::BlendFunc::ALPHA_PREMULTIPLIED);
        sprite->setFlippedY(true);
    }
    return sprite;
}

} // namespace

TransitionCard::~TransitionCard() = default;

void TransitionCard::onEnter()
{
    TransitionScene::onEnter();
    SoundManager::getInstance()->playSE(Sound::SE::TRANSITION);
    startCard();
}

TransitionCard::SceneParts TransitionCard::splitScene(platform::Scene* scene, const platform::Rect& rect)
{
    platform::Size size = scene->getContentSize();
    // The image must cover the card even where it reaches past the scene: for a scene 960 high and
    // a card ending at 1000, it is made 1000 high.
    size.width = std::fmax(size.width, rect.getMaxX());
    size.height = std::fmax(size.height, rect.getMaxY());
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    SceneParts parts;
    // An empty size or a failed texture returns the parts unfilled. The helpers below accept a
    // null card or strip, so the transition can still finish.
    if (width <= 0 || height <= 0) {
        return parts;
    }
    platform::RenderTexture* image = platform::RenderTexture::create(
        width, height, platform::Texture2D::PixelFormat::RGBA8888, platform::RenderTexture::DEPTH24_STENCIL8);
    if (image == nullptr || image->getTexture() == nullptr) {
        return parts;
    }
    image->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    // The scene is drawn with an identity transform and its transforms marked dirty, so its place
    // in the image does not depend on where it was last drawn.
    scene->visit(platform::Renderer::getInstance(), platform::AffineTransform::IDENTITY,
                 platform::Node::FLAGS_TRANSFORM_DIRTY);
    image->end();

    platform::Texture2D* texture = image->getTexture();
    // Smooth filtering, since the pieces may be scaled or rotated.
    texture->setAntiAliasTexParameters();
    parts.card = cut(texture, rect);
    if (parts.card != nullptr) {
        DropShadow::create(parts.card);
    }
    // A strip is cut only where something is left over. In an image 960 high, a card from 300 to
    // 500 leaves a bottom strip of 300 and a top strip of 460; a card of full height leaves none.
    if (rect.getMaxY() < static_cast<float>(height)) {
        parts.top = cut(texture,
                        platform::Rect(0.0f, rect.getMaxY(), static_cast<float>(width),
                                       static_cast<float>(height) - rect.getMaxY()));
    }
    if (rect.getMinY() > 0.0f) {
        parts.bottom = cut(texture, platform::Rect(0.0f, 0.0f, static_cast<float>(width), rect.getMinY()));
    }
    return parts;
}

void TransitionCard::runCardThenFinish(platform::Node* card, platform::FiniteTimeAction* movement)
{
    if (card == nullptr) {
        // Without a card the transition still lasts as long as the movement would have, then
        // finishes. The movement is read for its duration, so it must not be null.
        runAction(platform::Sequence::create(platform::DelayTime::create(movement->getDuration()),
                                             platform::CallFunc::create([this] { finish(); })));
        return;
    }
    // Finishing comes before the removal, so the card stays on screen until the transition has
    // been told to end.
    card->runAction(platform::Sequence::create(movement, platform::CallFunc::create([this] { finish(); }),
                                               platform::RemoveSelf::create(true)));
}

void TransitionCard::slideStrip(platform::Sprite* strip, const platform::Vec2& anchor, const platform::Vec2& from,
                                float wait, float seconds, const platform::Vec2& to)
{
    if (strip == nullptr) {
        return;
    }
    // The strip is added as a child here, so the caller must not have added it. With a wait of 0.1
    // and a move of 0.4 it is gone after 0.5 seconds.
    strip->setAnchorPoint(anchor);
    strip->setPosition(from);
    addChild(strip, STRIP_Z_ORDER);
    strip->runAction(platform::Sequence::create(
        platform::DelayTime::create(wait), platform::MoveTo::create(seconds, to), platform::RemoveSelf::create(true)));
}

platform::ActionInterval* TransitionCard::turnAndMove(float seconds, float rotation, const platform::Vec2& position)
{
    // Easing wraps the pair rather than each action, so turn and move slow down together and end
    // at the same moment.
    return platform::EaseAction::create(platform::Spawn::create(platform::RotateTo::create(seconds, rotation),
                                                                platform::MoveTo::create(seconds, position)),
                                        platform::EaseCurve::QuadraticOut);
}

platform::ActionInterval* TransitionCard::scaleAndMove(float seconds, float scale, const platform::Vec2& position)
{
    return platform::EaseAction::create(
        platform::Spawn::create(platform::ScaleTo::create(seconds, scale), platform::MoveTo::create(seconds, position)),
        platform::EaseCurve::QuadraticOut);
}

platform::Rect TransitionCard::worldBox(const platform::Node* node)
{
    // A bounding box is in the parent's space, so the parent's transform takes it to world space,
    // scale included. In a parent at (100, 50) scaled by 2, a box at (10, 10) of 20 by 20 becomes
    // (120, 70) of 40 by 40.
    const platform::Rect box = node->getBoundingBox();
    const platform::Node* parent = node->getParent();
    return parent == nullptr ? box : parent->getNodeToWorldTransform().applyToRect(box);
}

float TransitionCard::windowHeight()
{
    return platform::Director::getInstance()->getWinSize().height;
}

platform::Rect TransitionCard::movedToWindow(const platform::Node* node)
{
    platform::Rect box = node->getBoundingBox();
    if (const platform::Node* parent = node->getParent()) {
        // Shifts the box by the distance between the node's local and world positions but keeps
        // its size, unlike worldBox. In that same parent, a centre-anchored node at (20, 20) lands
        // at (140, 90), so its box starts at (130, 80) and stays 20 by 20.
        box.origin += parent->convertToWorldSpace(node->getPosition()) - node->getPosition();
    }
    return box;
}
