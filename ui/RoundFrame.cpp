/*
 * Builds a coloured nine-slice frame and centres an optional content node on it. The frame's
 * height and type pick the artwork, and initWithContent() fails if that artwork is not in the
 * sprite frame cache. The text setters act on the content and setFrameColor() on the sprite, so
 * the two are coloured independently after creation.
 */
#include "ui/RoundFrame.h"

#include "core/PointUtils.h"
#include "platform/render/NineSliceSprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/text/Label.h"

using namespace platform;
using zf::core::PointUtils;

namespace {
constexpr float FULL_HEIGHT = 70.0f;
}

RoundFrame* RoundFrame::create(Type type, const Color3B& color, const Size& size, Node* content)
{
    auto* frame = new RoundFrame();
    return autoreleaseIfInitialized(frame, frame->initWithContent(type, color, size, content));
}

const char* RoundFrame::spriteFrameName(Type type, float height)
{
    // A height of exactly 70 already takes the full artwork; 69 takes the "h60" one.
    const bool full = height >= FULL_HEIGHT;
    if (type == FRAMED) {
        return full ? "radius_button.png" : "radius_button_h60.png";
    }
    return full ? "radius_button_no_frame.png" : "radius_button_h60_no_frame.png";
}

bool RoundFrame::initWithContent(Type type, const Color3B& color, const Size& size, Node* content)
{
    if (!Node::init()) {
        return false;
    }
    setContentSize(size);
    // Sets the node's own colour; the sprite is given the same colour separately below.
    Node::setColor(color);
    setCascadeOpacityEnabled(true);

    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(spriteFrameName(type, size.height));
    if (frame == nullptr) {
        return false;
    }
    const Size frameSize = frame->getOriginalSize();
    // A single unit at the middle stretches: a 60 x 60 frame gives Rect(30, 30, 1, 1), so the
    // rounded corners keep their shape.
    _sprite = NineSliceSprite::createWithSpriteFrame(frame, Rect(frameSize.width / 2, frameSize.height / 2, 1, 1));
    if (_sprite == nullptr) {
        return false;
    }
    _sprite->setPreferredSize(size);
    _sprite->setColor(color);
    _sprite->setCascadeOpacityEnabled(true);
    _sprite->setPosition(PointUtils::pointToParent(_sprite, this, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    addChild(_sprite);

    // Without content, _content stays null and the text setters do nothing.
    if (content != nullptr) {
        content->setPosition(
            PointUtils::pointToParent(content, this, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
        addChild(content);
        _content = content;
    }
    return true;
}

void RoundFrame::setString(const std::string& text)
{
    // The cast gives null both for missing content and for content that is not a label, so one
    // test covers both.
    if (auto* label = dynamic_cast<Label*>(_content)) {
        label->setString(text);
    }
}

void RoundFrame::setTextColor(const Color3B& color)
{
    if (auto* label = dynamic_cast<Label*>(_content)) {
        label->setColor(color);
    }
}

void RoundFrame::setFrameColor(const Color3B& color)
{
    _sprite->setColor(color);
}
