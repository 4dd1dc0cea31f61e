/*
 * Captures a level once into a texture and shows that still as a child sprite, so the node no
 * longer needs the level afterwards. Paper, feather and logo are further children layered by fixed
 * z values, whatever order they are added in. The methods that add them read the node's scale when
 * called, so the scale has to be set first.
 */
#include "game/scene/StageImageNode.h"

#include "core/PointUtils.h"
#include "game/system/Level.h"
#include "game/system/json/LevelLoader.h"
#include "pen/PenFactory.h"
#include "pen/shop/ActiveFeather.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "ui/effect/RippleEffect.h"

using namespace platform;

const std::map<StageImageNode::LogoType, std::string> StageImageNode::LOGO_FRAMES = {
    {GAME_LOGO, "game_logo.png"},
    {GAME_LOGO_WHITE, "game_logo_white.png"},
    {SHARE_COVER, "share_cover.png"},
    {SHARE_COVER_WHITE, "share_cover_white.png"},
};

StageImageNode* StageImageNode::create(Level* level)
{
    auto* node = new StageImageNode();
    // The null test runs first, so initWithLevel can use the level unchecked.
    return autoreleaseIfInitialized(node, level != nullptr && node->initWithLevel(level));
}

StageImageNode* StageImageNode::create(const std::string& json)
{
    Level* level = LevelLoader::getInstance()->getLevel(json, false);
    if (level == nullptr) {
        return nullptr;
    }
    // The level lives only for the capture.
    level->retain();
    StageImageNode* node = create(level);
    level->release();
    return node;
}

bool StageImageNode::initWithLevel(Level* level)
{
    const Size size = level->getContentSize();
    setContentSize(size);
    RippleEffect* ripple = level->getRipple();
    const bool rippleWasVisible = ripple != nullptr && ripple->isVisible();
    if (ripple != nullptr) {
        // The ripple would otherwise be caught in the still; its earlier visibility is put back
        // before any return.
        ripple->setVisible(false);
    }
    // Tall enough that a level lying y above its parent's origin sits in the middle.
    const float textureHeight = size.height + 2.0f * level->getPositionY();
    // With a height of 600 and a y of 50 the texture is 700 high: the level fills 50 to 650,
    // leaving 50 above and below.
    RenderTexture* texture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(textureHeight));
    if (texture != nullptr) {
        texture->begin();
        level->visit(Renderer::getInstance(), AffineTransform::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
        texture->end();
    }
    if (ripple != nullptr) {
        ripple->setVisible(rippleWasVisible);
    }
    if (texture == nullptr) {
        return false;
    }
    Texture2D* image = texture->getTexture();
    image->setAntiAliasTexParameters();
    Sprite* picture = Sprite::createWithTexture(image);
    if (picture == nullptr) {
        return false;
    }
    // The captured colours are already multiplied by their alpha and must not be multiplied again.
    // The flip corrects the render texture's bottom-up rows.
    picture->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    picture->setFlippedY(true);
    picture->setPosition(Vec2(size.width / 2.0f, size.height / 2.0f));
    addChild(picture, Z_PICTURE);
    return true;
}

void StageImageNode::setGraphPaper(GraphPaper::Type type)
{
    // Chosen at the time of the call: at scale 0.5 the spacing is 24, and a later change of scale
    // does not alter paper already made.
    const int spacing = getScale() >= 1.0f ? PAPER_SPACING : SMALL_PAPER_SPACING;
    removeGraphPaper();
    _paper = GraphPaper::create(getContentSize(), spacing, type);
    if (_paper != nullptr) {
        addChild(_paper, Z_PAPER);
    }
}

void StageImageNode::removeGraphPaper()
{
    if (_paper != nullptr) {
        _paper->removeFromParent();
        // The node held the paper as its child, so the pointer could dangle after the removal and
        // is cleared.
        _paper = nullptr;
    }
}

void StageImageNode::setLogo(LogoType type)
{
    const auto frame = LOGO_FRAMES.find(type);
    if (frame == LOGO_FRAMES.end()) {
        return;
    }
    Sprite* logo = Sprite::createWithSpriteFrameName(frame->second);
    if (logo == nullptr) {
        return;
    }
    logo->setScale(getScale());
    logo->setPosition(getLogoPosition(type, logo));
    addChild(logo, Z_LOGO);
}

Vec2 StageImageNode::getLogoPosition(LogoType type, Node* logo)
{
    const Size& size = getContentSize();
    if (type == GAME_LOGO || type == GAME_LOGO_WHITE) {
        // Centred across and 78 percent up: in a node 1000 high the logo sits at y 780.
        return Vec2(0.5f * size.width, 0.78f * size.height);
    }
    using zf::core::PointUtils;
    return PointUtils::pointToParent(logo, this, PointUtils::HPos::LEFT, PointUtils::VPos::TOP,
                                     PointUtils::Margin(COVER_MARGIN));
}

void StageImageNode::setFeather(int penIndex, const Vec2& position)
{
    ActiveFeather* feather = ActiveFeather::create(PenFactory::create(penIndex));
    if (feather == nullptr) {
        return;
    }
    feather->setPosition(position);
    feather->show();
    feather->setScale(getScale());
    addChild(feather, Z_FEATHER);
}
